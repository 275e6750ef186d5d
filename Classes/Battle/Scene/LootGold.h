#pragma once
// Gold: like the box, it flies to the display's gold counter as soon as its
// appear animation ends and is credited when it arrives.
//
// Ownership as LootItem.

#include "Battle/Scene/LootItem.h"

class LootGold : public LootItem {
public:
    static constexpr int kActionTag = 12;

    static LootGold* create();

    void setupWithProp(const engine::VariantMap& row, int itemId, GameLayer* layer) override;
    void startFinish() override;
    void doFinish() override;
};
