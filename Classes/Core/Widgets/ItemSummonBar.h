#pragma once
// A row leading to summoning ("Elm_ItemSummonBar.uilx"), or with EventBar
// set the event row ("Elm_ItemEventBar.uilx"), which takes no touch at all.
//
// Ownership as IconTouchItem.

#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"

class ItemSummonBar : public IconTouchItem {
public:
    static ItemSummonBar* create();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Plays the OK sound and reports.
    bool itemPress() override;

    WIDGET_PROPERTY(bool, _eventBar, EventBar)
};
