#pragma once
// The base page of the home tab: shortcuts to the inventory, the daily
// quests, the notice board, the login bonus, the customer-service panel, the
// adventure world map (normal or elite by the current world) and the
// challenges, with the badges that say where something waits. It sends no
// message.
//
// Children by tag: 1001 the menu (every child a MenuItemColorButton; child 4
// the challenge button), 3 and 52 challenge decorations, badges 94 (new
// challenge level), 95 (unread notices), 96 (login bonus), 97 (inventory
// work), 98 (quests). Badges 95-97 follow the managers every frame; 98 and
// the challenge marks only at set-up and on the hub's refreshes.
//
// Ownership: built from "Layer_HomeLayer_%s.uilx" by the hub scene, which
// owns it as the base page (tag 10); the scene pointer is not owned. Main
// thread only.

#include "Core/Frame/UILayer.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Node;
}

class HomeLayer : public UILayer, public engine::LayoutSelectorResolver {
public:
    enum ChildTag {
        kMenu = 1001,
        kChallengeButton = 4,
        kChallengeMarkA = 3,
        kChallengeMarkB = 52,
        kChallengeBadge = 94,
        kNoticeBadge = 95,
        kLoginBonusBadge = 96,
        kInventoryBadge = 97,
        kQuestBadge = 98,
    };
    // The current world from this value on names an elite world (value - 100).
    static constexpr int kEliteWorldBase = 100;

    static HomeLayer* create();

    void setupWithScene(HubScene* scene) override;
    void checkNewAchievement();
    void checkChallengeLevel(engine::Node* menu);
    void update(float dt) override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    void wareHousePressed(engine::Ref* sender);
    void dailyQuestPressed(engine::Ref* sender);
    void noticePressed(engine::Ref* sender);
    void loginBonusPress(engine::Ref* sender);
    void customServicePress(engine::Ref* sender);
    void adventureBattlePress(engine::Ref* sender);
    void challengePressed(engine::Ref* sender);
};
