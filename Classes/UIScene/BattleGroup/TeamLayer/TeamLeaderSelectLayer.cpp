/*
 * Fills the leader-choice cells from a team of unique IDs and reports the chosen animal back to
 * the builder. The members are sorted for display first, so a cell's tag is a place in that order,
 * not in the team as passed in. A press travels from the cell to this dialog as its press
 * delegate, then to the builder.
 */
#include "UIScene/BattleGroup/TeamLayer/TeamLeaderSelectLayer.h"

#include "Core/Frame/HubScene.h"
#include "Core/Widgets/LeaderSelectItemAnimal.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"

TeamLeaderSelectLayer* TeamLeaderSelectLayer::create() { return engine::createAndInit<TeamLeaderSelectLayer>(); }

void TeamLeaderSelectLayer::setupWithScene(HubScene* scene, TeamBuilderLayer* builder, const engine::VariantList& team,
                                           int leader, bool withAssistingFriend) {
    // Works on a copy, because the friend is appended and the list reordered while the caller's
    // team must keep its order.
    engine::VariantList members = team;
    AlertDialog::setupWithScene(scene);
    // Has to precede the loop: tag 4 is also the fifth cell, which the loop shows again if a fifth
    // member has a valid ID.
    if (engine::Node* hidden = getChildByTag(kHiddenTag)) hidden->setVisible(false);
    _builder = builder;
    PlayerManager* player = PlayerManager::getInstance();
    if (withAssistingFriend) members.push_back(TeamBuilderLayer::kAssistingFriend);
    player->bubbleSortGroup(members);
    engine::Node* marker = getChildByTag(kMarkerTag);
    if (marker && leader < 0) marker->setVisible(false);
    for (std::size_t i = 0; i < members.size(); ++i) {
        auto* cell = dynamic_cast<LeaderSelectItemAnimal*>(getChildByTag(static_cast<int>(i)));
        if (!cell) continue;
        const int uid = members[i].asInt();
        // A negative ID stands for no owned animal, so there is no list index to look up.
        if (uid < 0) {
            cell->setVisible(false);
            continue;
        }
        cell->setVisible(true);
        cell->setupItemStatusWithListID(player->getAnimalListIDByUniqueID(uid), false);
        cell->setPressDelegate(this);
        cell->setHoldDelegate(nullptr);
        cell->setContainerDelegate(nullptr);
        if (uid == leader && marker) marker->setPosition(cell->getPosition());
    }
}

void TeamLeaderSelectLayer::itemPressed(IconTouchItem* item) {
    auto* cell = dynamic_cast<LeaderSelectItemAnimal*>(item);
    if (!cell || isPaused()) return;
    // Cells hold list indices while the builder works with unique IDs, hence the conversion.
    if (_builder) _builder->leaderSelected(PlayerManager::getInstance()->getAnimalUniqueIDByListID(cell->getListID()));
    if (HubScene* scene = getScene()) scene->returnFromDialog();
}

engine::MenuHandler TeamLeaderSelectLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return AlertDialog::onResolveMenuItemSelector(target, name);
}
