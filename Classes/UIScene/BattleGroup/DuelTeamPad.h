#pragma once
// The duel dialog's layout variant of the read-only team pad.

#include "UIScene/BattleGroup/TeamConfirmPad.h"

class DuelTeamPad : public TeamConfirmPad {
public:
    static DuelTeamPad* create();
};
