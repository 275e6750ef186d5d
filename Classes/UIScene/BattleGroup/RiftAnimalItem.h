#pragma once
// One opponent fighter on the rift page: its animal icon (child 0) shows the
// fighter of the rift record whose index is this item's tag. Presses and
// holds play the OK sound and go to the page.
//
// Ownership: the page owns the item; the delegates are that page.

#include "Core/Widgets/IconTouchItem.h"

class RiftAnimalItem : public IconTouchItem {
public:
    static constexpr const char* kLayoutFile = "Elm_RiftAnimalItem.uilx";

    static RiftAnimalItem* create();

    bool itemPress() override;
    bool itemHold() override;
    void setupItemStatus();
};
