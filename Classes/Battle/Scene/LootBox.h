#pragma once
// A treasure box: it flies to the display's chest counter as soon as its
// appear animation ends, and is credited to the running adventure or
// challenge when it arrives.
//
// Ownership as LootItem.

#include "Battle/Scene/LootItem.h"

class LootBox : public LootItem {
public:
    static constexpr int kActionTag = 13;

    static LootBox* create();

    void setupWithProp(const engine::VariantMap& row, int itemId, GameLayer* layer) override;
    void startFinish() override;
    void doFinish() override;
};
