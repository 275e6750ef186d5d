/*
 * Replays the gather timeline and rewrites the label at each call, even when the number is
 * unchanged.
 */
#include "Battle/Scene/LootItemIndicator.h"

#include <string>

#include "Battle/Scene/BattleAssets.h"
#include "Core/LabelText.h"

LootItemIndicator* LootItemIndicator::create() { return engine::createAndInit<LootItemIndicator>(); }

void LootItemIndicator::setNumber(int number) {
    BattleAssets::runTimeline(this, "play_gather", "loot counter");
    LabelText::set(getLabel(), std::to_string(number));
}
