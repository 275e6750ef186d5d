/*
 * Supplies the motion for loot that goes to a display counter, using callbacks to move it through
 * its stages. dropOut ends in the item's startFinish, which is expected to call flyToCounter, and
 * that ends in doFinish. The tag passed in must be the same in both calls, as it is how the flight
 * cancels the appear sequence.
 */
#include "Battle/Scene/LootFlight.h"

#include "Battle/Scene/BattleAssets.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/LootItem.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "engine/scene/Animate.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/JumpTo.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/Sequence.h"

using engine::lookup;

void LootFlight::dropOut(LootItem* item, const engine::VariantMap& row, engine::Animation* appear, int tag) {
    // Separate statements fix the order of the random draws, start before target. The item is not
    // moved to the start offset; both are added to the landing point, so position (100, 50) with
    // offsets (5, 0) and (-20, 10) lands at (85, 60).
    const engine::Vec2 start =
        BattleAssets::randomOffset(lookup(row, "StartRangeX").asFloat(), lookup(row, "StartRangeY").asFloat());
    const engine::Vec2 target = BattleAssets::randomOffset(lookup(row, "JumpTargetRangeX").asFloat(),
                                                           lookup(row, "JumpTargetRangeY").asFloat());
    item->runAction(engine::JumpTo::create(lookup(row, "JumpTime").asFloat(), item->getPosition() + start + target,
                                           lookup(row, "JumpHeight").asFloat(), 1));
    engine::Sequence* appearThenFly = engine::Sequence::create(
        engine::Animate::create(appear), engine::CallFunc::create([item] { item->startFinish(); }));
    appearThenFly->setTag(tag);
    item->runAction(appearThenFly);
    HUDLayer* hud = item->getGameLayer() ? item->getGameLayer()->getHudLayer() : nullptr;
    if (hud) hud->showLoot();
}

void LootFlight::flyToCounter(LootItem* item, const engine::Vec2& counter, engine::Animation* move, int tag,
                              bool tagFlight) {
    // Must precede the tagging below, or it would stop the new flight. It also keeps the appear
    // callback from firing if the flight began early.
    item->stopActionByTag(tag);
    engine::Sequence* flight =
        engine::Sequence::create(engine::JumpTo::create(LootItem::kFlightSeconds, counter, kFlightHeight, 1),
                                 engine::CallFunc::create([item] { item->doFinish(); }));
    if (tagFlight) flight->setTag(tag);
    item->runAction(flight);
    // The loop never ends by itself, so it runs beside the flight instead of inside the sequence.
    item->runAction(engine::RepeatForever::create(engine::Animate::create(move)));
}

void LootFlight::credit(int itemId) {
    // The adventure takes precedence, and with neither mode running nothing is recorded.
    if (AdventureManager::getInstance()->getIsRunningAdventure()) {
        AdventureManager::getInstance()->addLootItem(itemId);
    } else if (ChallengeManager::getInstance()->getIsRuningChallenge()) {
        ChallengeManager::getInstance()->addLootItem(itemId);
    }
}
