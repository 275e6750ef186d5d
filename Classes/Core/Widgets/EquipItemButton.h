#pragma once
// A tile wrapping an equipment icon (child tag 0, an EquipIconItem). Its
// press runs the touch-item checks only: no sound, no report.
//
// Ownership as IconTouchItem.

#include "Core/Widgets/IconTouchItem.h"

class EquipItemButton : public IconTouchItem {
public:
    static constexpr int kIconTag = 0;

    static EquipItemButton* create();

    bool itemPress() override;
    void setupWithEquipID(int equipID);
};
