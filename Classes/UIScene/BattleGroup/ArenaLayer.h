#pragma once
// The arena: up to three opponents of the last search (rows 0 to 2), the
// attempts left against the daily maximum (node 5), the player's cups (19)
// and the price of a new search (20) with its button (menu 30, child 0,
// enabled while the player's gold covers the price). A row press shows the
// opponent's team; a row's fight button leads to the duel team builder, or
// to the attempts dialog when none is left.
//
// Ownership: the hub scene owns the page (tag 11). Main thread only.

#include "Core/Frame/UILayerNet.h"
#include "engine/layout/LayoutSelectorResolver.h"

class UIScene;

class ArenaLayer : public UILayerNet, public engine::LayoutSelectorResolver {
public:
    static constexpr int kRowCount = 3;
    enum Tag { kTimesTag = 5, kCupTag = 19, kCostTag = 20, kMenuTag = 30, kSearchButtonTag = 0 };

    static ArenaLayer* create();

    void setupWithScene(HubScene* scene) override;
    void messageReceieved() override;
    void resumeLayer() override;
    void itemPressed(IconTouchItem* item) override;
    void fightPress(int userID);

    void refreshPress(engine::Ref* sender);
    void chargeDuelPress(engine::Ref* sender);
    void backButtonPressed(engine::Ref* sender) override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

private:
    UIScene* hub() const;
    void showTimes(int timesLeft);
    void hideRows();
};
