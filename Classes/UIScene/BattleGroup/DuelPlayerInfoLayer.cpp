/*
 * Fills the opponent dialog once from the description held by DualManager, then answers presses on
 * the animal pads. setupWithScene copies the team, sorts that copy and gives pad i the entry at
 * index i; itemPressed turns a pad's tag back into the same index. The sort must therefore come
 * before the pads are filled, and _team must keep its order afterwards. The description has to be
 * in DualManager before the setup runs.
 */
#include "UIScene/BattleGroup/DuelPlayerInfoLayer.h"

#include <string>

#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "GameModes/DualManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/LeagueIcon.h"
#include "UIScene/BattleGroup/TeamConfirmPad.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

using engine::lookup;

DuelPlayerInfoLayer* DuelPlayerInfoLayer::create() { return engine::createAndInit<DuelPlayerInfoLayer>(); }

UIScene* DuelPlayerInfoLayer::hub() const { return dynamic_cast<UIScene*>(getScene()); }

void DuelPlayerInfoLayer::setupWithScene(HubScene* scene) {
    AlertDialog::setupWithScene(scene);
    DualManager* duel = DualManager::getInstance();
    _desc = duel->getDuelInfoDesc();
    LabelText::set(getChildByTag(kNameTag), lookup(_desc, "nickname").asString());
    const int level = PlayerManager::getInstance()->getPlayerLevelByExp(lookup(_desc, "userexp").asInt());
    // The label shows one more than the looked-up level: a result of 4 reads 5.
    LabelText::set(getChildByTag(kLevelTag), std::to_string(level + 1));
    if (auto* league = dynamic_cast<LeagueIcon*>(getChildByTag(kLeagueTag)))
        league->setupWithLeague(lookup(_desc, "pvpgroup").asInt());
    LabelText::set(getChildByTag(kCupTag), std::to_string(lookup(_desc, "cup").asInt()));

    _team = lookup(_desc, "petlist").asList();
    duel->bubbleSortGroup(_team);
    for (int i = 0; i < kPadCount; ++i) {
        auto* pad = dynamic_cast<TeamConfirmPad*>(getChildByTag(kFirstPadTag + i));
        if (!pad) continue;
        const std::size_t index = static_cast<std::size_t>(i);
        if (index >= _team.size()) {
            // A team of two leaves pads 2 and 3 empty, without an entry or a press delegate.
            pad->setupNull();
            continue;
        }
        const engine::VariantList& entry = _team[index].asList();
        bool leader = false;
        // Index 17 needs an entry of at least 18 values; a shorter one still fills its pad.
        if (entry.size() > kLeaderFlagIndex)
            leader = entry[kLeaderFlagIndex].asBool();
        else
            ENGINE_WARN("duel player info: animal %d has no leader flag; read as not the leader", i);
        pad->setupWithDuelDesc(entry, leader);
        pad->setPressDelegate(this);
        pad->setHoldDelegate(nullptr);
        pad->setContainerDelegate(nullptr);
        if (leader)
            if (auto* icon = dynamic_cast<AnimalIconItem*>(getChildByTag(kLeaderTag))) icon->setupWithAnimalDesc(entry);
    }
}

void DuelPlayerInfoLayer::itemPressed(IconTouchItem* pad) {
    auto* node = dynamic_cast<engine::Node*>(pad);
    if (!node) return;
    SoundController::getInstance()->playUIButtonOKSound();
    const int index = node->getTag() - kFirstPadTag;
    // Tag 12 gives index 2; a tag outside the team's range must not index the list.
    if (index < 0 || static_cast<std::size_t>(index) >= _team.size()) return;
    if (UIScene* scene = hub())
        scene->showAnimalDetailDialogByDuelDesc(_team[static_cast<std::size_t>(index)].asList(), true);
}
