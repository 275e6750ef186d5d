#include "Battle/Scene/LootHealth.h"

LootHealth* LootHealth::create() { return engine::createAndInit<LootHealth>(); }

void LootHealth::startFinish() {}
