#pragma once
// The league information page: each tier's season rewards (tier c: node c
// diamonds, c + 10 gold, c + 20 the material), the season countdown (node
// 98, redrawn every frame) and, for a player without a league, the join
// button (node 30) that leads to the arena. It sends nothing.
//
// Ownership: the hub scene owns the page (tag 11). Main thread only.

#include <string>

#include "Core/Frame/UILayer.h"
#include "engine/layout/LayoutSelectorResolver.h"

class UIScene;

class LeagueInfoLayer : public UILayer, public engine::LayoutSelectorResolver {
public:
    enum Tag { kFirstDiamondTag = 0, kFirstGoldTag = 10, kFirstMaterialTag = 20, kJoinTag = 30, kCountdownTag = 98 };

    static LeagueInfoLayer* create();

    void setupWithScene(HubScene* scene) override;
    void update(float dt) override;
    void updateLeageTime();
    void joinPress(engine::Ref* sender);
    void backButtonPressed(engine::Ref* sender) override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    // The season countdown: "hh:mm:ss" up to one day (86400 reads
    // "24:00:00"), then the days with "SEASON_DAY" or "SEASON_DAYS".
    static std::string seasonTimeText(int seconds);
    // "%d" below 100000, else the thousands with "K".
    static std::string amountText(int amount);

private:
    UIScene* hub() const;
};
