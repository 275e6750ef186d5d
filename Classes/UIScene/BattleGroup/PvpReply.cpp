#include "UIScene/BattleGroup/PvpReply.h"

#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"

bool PvpReply::failed(const engine::VariantMap& body) {
    auto it = body.find("errno");
    if (it == body.end()) return false;
    SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, it->second.asInt());
    return true;
}

int PvpReply::maxBattles() { return DataManager::getInstance()->getConstantParam("PVP_MAX_BATTLE_LIMIT").asInt(); }
