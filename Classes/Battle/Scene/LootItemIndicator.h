#pragma once
// A loot counter of the display ("Elm_LootChestIndicator.uilx",
// "Elm_LootGoldIndicator.uilx"): a picture with its number label (child
// tag 0) and a "play_gather" timeline run at every new number.
//
// Ownership: built by the layout reader, a child of the display. Main
// thread only.

#include "engine/scene/Sprite.h"

class LootItemIndicator : public engine::Sprite {
public:
    static constexpr int kLabelTag = 0;

    static LootItemIndicator* create();

    engine::Node* getLabel() const { return getChildByTag(kLabelTag); }
    void setNumber(int number);
};
