#pragma once
// One row of the notice board: highlight, title, icon, age and the "new"
// badge, which follows the facade's read mark every frame. The selected row
// is disabled (highlighted, not pressable).
//
// Children by tag: 0 highlight, 1 title, 2 icon, 3 age, 4 "new" badge.
//
// Ownership: read from "Elm_NoticeItem.uilx" by the board and held by its
// list view; the delegates are the board (not owned). Main thread only.

#include "Core/Widgets/IconTouchItem.h"
#include "engine/base/Variant.h"

class NoticeItem : public IconTouchItem {
public:
    enum ChildTag { kHighlight = 0, kTitle = 1, kIcon = 2, kAge = 3, kNewBadge = 4 };
    static constexpr const char* kIconFrame = "UI_Home_notice_icon_%d.png";

    static NoticeItem* create();

    void setupWithNoticeDesc(const engine::VariantMap& notice);
    void setIsEnable(bool enabled);
    bool isEnable() const { return _enabled; }

    bool itemPress() override;
    bool itemHold() override;
    void update(float dt) override;

    // "%d %s" by whole days, hours or minutes; empty below 0 seconds.
    static std::string ageText(int seconds);

private:
    bool _enabled = true;
};
