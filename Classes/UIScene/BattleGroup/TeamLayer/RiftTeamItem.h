#pragma once
// A cell of the rift builder, in the team row and in the list
// ("Elm_RiftTeamItem.uilx"): a team cell with the animal's remaining rift
// hit points on its bar (child 5). Dead and low-level cells sound a press
// but take no part in the team.
//
// Ownership as TeamItem.

#include "UIScene/BattleGroup/TeamLayer/TeamItem.h"

class ClipBar;

class RiftTeamItem : public TeamItem {
public:
    static constexpr const char* kLayoutFile = "Elm_RiftTeamItem.uilx";
    static constexpr int kHpBarTag = 5;

    static RiftTeamItem* create();

    WIDGET_PROPERTY(bool, _isDead, IsDead)
    WIDGET_PROPERTY(bool, _isLowLevel, IsLowLevel)

    bool itemPress() override;
    ClipBar* getAnimHpBar() const;
    // The bar set up and showing hit points in percent.
    void showHitPoints(int percent);
};
