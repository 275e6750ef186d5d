#pragma once
// The hub's top bar: the player's summary (level, experience, energy with
// the countdown to the next point, name, gold, feat, diamonds, player id,
// animal level cap, server name, VIP), six tabs for the base pages, four
// shortcuts (energy, diamonds, gold, feat), a detail panel and the badges
// and lock marks of the tabs. It keeps no copy of player data: every redraw
// reads the managers afresh. It sends no message.
//
// Children by tag: labels 0-10 (see the enum), 12 hidden node, badges 13-18,
// 20 experience star, 21 VIP decoration, 22 VIP badge, 23/24 countdown
// decorations, 49/50 duel lock, 51 duel "new", 52/53 battle lock, 54 battle
// "new", 500 the selected-tab buttons and 1001 the tab buttons (children 0-5
// by tab index). Timelines "arrange_detail" and "arrange_normal".
//
// Ownership: built from "Nav_Navigator_%s.uilx" by the hub scene, which owns
// it (tag 1) for the scene's whole life; the scene pointer is not owned.
// Paused with the page below a dialog: then it takes no touches and runs no
// per-frame update, but callers' updateAllState still redraws it. Main
// thread only.

#include <string>

#include "Core/Frame/UILayer.h"
#include "UIScene/HubNavigator.h"
#include "engine/layout/LayoutSelectorResolver.h"

class UIScene;

class NavigatorLayer : public UILayer, public HubNavigator, public engine::LayoutSelectorResolver {
public:
    enum ChildTag {
        kExpLabel = 0,
        kEnergyLabel = 1,
        kLevelLabel = 2,
        kNameLabel = 3,
        kGoldLabel = 4,
        kDiamondLabel = 5,
        kEnergyTimeLabel = 6,
        kFeatLabel = 7,
        kPlayerIdLabel = 8,
        kAnimalLevelLabel = 9,
        kServerLabel = 10,
        kHiddenNode = 12,
        kBattleEventBadge = 13,
        kSummonEventBadge = 14,
        kStoreEventBadge = 15,
        kMailBadge = 16,
        kHomeBadge = 17,
        kSummonBadge = 18,
        kExpStar = 20,
        kVipDecoration = 21,
        kVipBadge = 22,
        kEnergyTimeDecorationA = 23,
        kEnergyTimeDecorationB = 24,
        kDuelLockA = 49,
        kDuelLockB = 50,
        kDuelNew = 51,
        kBattleLockA = 52,
        kBattleLockB = 53,
        kBattleNew = 54,
        kSelectedTabs = 500,
        kTabs = 1001,
    };
    // Tab index, also UIScene::getCurrentBaseLayerIndex.
    enum Tab { kTabHome = 0, kTabBattle = 1, kTabDuel = 2, kTabSummon = 3, kTabStore = 4, kTabSocial = 5 };
    static constexpr int kTabCount = 6;

    static NavigatorLayer* create();
    // Fully transparent, where a page is dimmed.
    bool init() override;

    void setupWithScene(HubScene* scene) override;
    void updateAllState() override;
    void checkNewIcon() override;
    void updateVipState();
    void updateArenaButtonState();
    void hideDetail() override;
    // True while the visible screen stack waits for the server or the store.
    bool checkIsNetWaiting() const;
    void update(float dt) override;

    bool isDetailOpen() const { return _detailOpen; }

    // Gold and feat: "%d" below 1,000,000, else "%dK" of value / 1000.
    static std::string thousandsText(int value);
    // "%02d:%02d" of seconds / 60 and seconds % 60 (minutes not capped).
    static std::string countdownText(int seconds);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    void homePressed(engine::Ref* sender);
    void battlePressed(engine::Ref* sender);
    void duelPressed(engine::Ref* sender);
    void magicPressed(engine::Ref* sender);
    void shopPressed(engine::Ref* sender);
    void socialityPressed(engine::Ref* sender);
    void chargeEnergyPress(engine::Ref* sender);
    void chargeDiamondPress(engine::Ref* sender);
    void chargeCoinPress(engine::Ref* sender);
    void chargeFeatPress(engine::Ref* sender);
    void detailPress(engine::Ref* sender);
    // No busy check and no sound: back to the base page of the button's tab.
    void blankButtonPress(engine::Ref* sender);

private:
    UIScene* hub() const;
    // The busy check and the OK sound every button but the selected tabs
    // makes; false when the press is swallowed.
    bool acceptPress() const;
    void showEnergyCountdown();

    bool _detailOpen = false;
};
