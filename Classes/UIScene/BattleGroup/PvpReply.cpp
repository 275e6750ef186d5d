/*
 * Shared checks on server replies for the PvP screens, plus the battle limit read from the
 * constants table.
 */
#include "UIScene/BattleGroup/PvpReply.h"

#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"
#include "GameModes/DualManager.h"
#include "engine/base/Log.h"

bool PvpReply::failed(const engine::VariantMap& body) {
    // Only the presence of the key counts, so an errno of 0 is a failure too.
    auto it = body.find("errno");
    if (it == body.end()) return false;
    SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, it->second.asInt());
    return true;
}

int PvpReply::maxBattles() { return DataManager::getInstance()->getConstantParam("PVP_MAX_BATTLE_LIMIT").asInt(); }

const engine::VariantList* PvpReply::animalDesc(const engine::VariantMap& entry, const char* reader) {
    const engine::Variant& desc = engine::lookup(entry, "petpartdesc");
    // The result points at the list itself, not a copy, so it must not outlive the entry.
    if (desc.isList() && desc.asList().size() >= DualManager::kAnimalDescLength) return &desc.asList();
    ENGINE_WARN("%s: an animal of %zu values is not shown", reader, desc.asList().size());
    return nullptr;
}
