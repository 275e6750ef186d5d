#pragma once
// A health ball. Stand-in: the battle world tells it to fly to a fighter when
// the turn's item state begins.

#include "Battle/Scene/LootItem.h"

class LootHealth : public LootItem {
public:
    static LootHealth* create();

    virtual void startFinish();
};
