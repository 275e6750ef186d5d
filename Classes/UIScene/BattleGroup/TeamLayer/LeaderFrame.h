#pragma once
// The leader marker of the team row; reports its presses to its press
// target.
//
// Ownership as IconTouchItem.

#include "Core/Widgets/IconTouchItem.h"

class LeaderFrame : public IconTouchItem {
public:
    static LeaderFrame* create();
    bool itemPress() override;
};
