/*
 * Lands a health orb, loops its idle animation until startFinish is called from outside, then
 * flies it to a fighter and heals on arrival. The receiver is chosen once, at departure, and only
 * its id crosses the flight; the amount is worked out on arrival from the mode then running. Both
 * ends go through finishCommon, whether or not anyone is healed.
 */
#include "Battle/Scene/LootHealth.h"

#include <algorithm>

#include "Battle/Scene/BattleAssets.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"
#include "engine/scene/Animate.h"
#include "engine/scene/CallFunc.h"
#include "engine/scene/JumpTo.h"
#include "engine/scene/MoveTo.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/Sequence.h"

using engine::lookup;

namespace {

// Plays one animation, then loops another.
engine::Sequence* playThenLoop(LootItem* item, engine::Animation* once, engine::Animation* loop) {
    // The callback holds its own reference, so the looped animation stays alive until the first
    // one has finished. The loop carries no tag.
    engine::RefPtr<engine::Animation> looped(loop);
    return engine::Sequence::create(
        engine::Animate::create(once), engine::CallFunc::create([item, looped] {
            item->runAction(engine::RepeatForever::create(engine::Animate::create(looped.get())));
        }));
}

}  // namespace

LootHealth* LootHealth::create() { return engine::createAndInit<LootHealth>(); }

void LootHealth::setupWithProp(const engine::VariantMap& row, int itemId, GameLayer* layer) {
    setupWithProp(row, itemId, layer, false);
}

void LootHealth::setupWithProp(const engine::VariantMap& row, int itemId, GameLayer* layer, bool isMirror) {
    LootItem::setupWithProp(row, itemId, layer);
    _isMirror = isMirror;
    _targetBrainID = -1;
    _idleAnimation = rowAnimation(row, "IdleName");
    _movePrepareAnimation = rowAnimation(row, "MovePrepareName");

    const engine::Vec2 start =
        BattleAssets::randomOffset(lookup(row, "StartRangeX").asFloat(), lookup(row, "StartRangeY").asFloat());
    const float targetX = BattleAssets::randomOffset(lookup(row, "JumpTargetRangeX").asFloat());
    // Only the horizontal offsets count, because the floor sets the height: x 200 with start 10
    // and target -30 lands at x 180. Without a layer the orb keeps its own height.
    const engine::Vec2 landing(getPositionX() + start.x + targetX, layer ? layer->getFloorHeight() : getPositionY());
    engine::JumpTo* jump =
        engine::JumpTo::create(lookup(row, "JumpTime").asFloat(), landing, lookup(row, "JumpHeight").asFloat(), 1);
    jump->setTag(kLandingTag);
    runAction(jump);
    runAction(playThenLoop(this, _appearAnimation.get(), _idleAnimation.get()));
}

Brain* LootHealth::chooseTarget() const {
    if (!_gameLayer) return nullptr;
    Brain* target = nullptr;
    // Starting at 1 with "<=" still admits a weight of exactly 1. Weights 0.5, 0.2 and 0.2 choose
    // the third fighter.
    float lowest = 1.0f;
    for (Brain* brain : _gameLayer->getBrainList()) {
        // Skips the dead and the dropper's own side, so an orb from a non-mirror fighter can only
        // go to a mirror one.
        if (!brain->getIsAlive() || brain->getIsMirror() == _isMirror) continue;
        // Ties go to the later fighter; a weight above 1 is never chosen.
        if (brain->getLifeRecoverWeight() <= lowest) {
            lowest = brain->getLifeRecoverWeight();
            target = brain;
        }
    }
    return target;
}

void LootHealth::startFinish() {
    if (_finishing) return;
    _finishing = true;
    Brain* target = chooseTarget();
    if (!target) {
        finishCommon();
        return;
    }
    _targetBrainID = target->getBrainID();
    // Done at departure, not arrival, so an orb that chooses while this one is flying already
    // reads the updated weight. A group recovery of 300 passes 150, a negative one 0.
    target->updateLifeRecoverWeight(
        std::max(0.0f, AdventureManager::getInstance()->getGroupLifeRecover() * kHealShare));
    // The idle loop has no tag to stop it by, so everything is stopped. This must come before the
    // flight starts, or it would be cancelled too.
    stopAllActions();
    // The point is read once: the orb does not follow a fighter that moves during the flight.
    const engine::Vec2 point = target->getCharacter() ? target->getCharacter()->getBodyPoint() : getPosition();
    runAction(engine::Sequence::create(engine::MoveTo::create(kFlightSeconds, point),
                                       engine::CallFunc::create([this] { doFinish(); })));
    runAction(playThenLoop(this, _movePrepareAnimation.get(), _moveAnimation.get()));
}

float LootHealth::healAmount() const {
    // The receiving side is the other side than the dropper's.
    const bool receiver = !_isMirror;
    float recover = 0.0f;
    // The first running mode in this order decides. The adventure has one value for both sides,
    // while dual and rift are asked for the receiver's. The challenge is tested before the data
    // test, so it gives 0 even with that enabled. A recovery of 240 heals 120; -50, or no mode at
    // all, heals 0.
    if (AdventureManager::getInstance()->getIsRunningAdventure()) {
        recover = AdventureManager::getInstance()->getGroupLifeRecover();
    } else if (DualManager::getInstance()->getRunningDual()) {
        recover = DualManager::getInstance()->getGroupLifeRecover(receiver);
    } else if (RiftManager::getInstance()->getIsRuningRift()) {
        recover = RiftManager::getInstance()->getGroupLifeRecover(receiver);
    } else if (ChallengeManager::getInstance()->getIsRuningChallenge()) {
        recover = 0.0f;
    } else if (DualManager::getInstance()->isDataTestEnable()) {
        recover = DualManager::getInstance()->getGroupLifeRecover(receiver);
    }
    return std::max(0.0f, recover) * kHealShare;
}

void LootHealth::doFinish() {
    // The orb leaves the field first, so it is gone even when the lookup below finds no one to
    // heal.
    finishCommon();
    Brain* target = _gameLayer ? _gameLayer->findBrainByID(_targetBrainID) : nullptr;
    // A fighter can still be found by id after dying, hence the second test.
    if (!target || !target->getIsAlive()) return;
    target->addLife(healAmount());
}
