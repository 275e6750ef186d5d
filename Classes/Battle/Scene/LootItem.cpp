#include "Battle/Scene/LootItem.h"

LootItem* LootItem::create() { return engine::createAndInit<LootItem>(); }

void LootItem::tick(float) {}
