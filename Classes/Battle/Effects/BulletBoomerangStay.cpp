/*
 * Gives the stay phase its own looping animation and damage zone by overriding the phase hooks
 * that BulletBoomerang::updateMove calls. The zone choice follows _phase, which the base hooks
 * change.
 */
#include "Battle/Effects/BulletBoomerangStay.h"

#include "Battle/Units/CharacterAnimation.h"

BulletBoomerangStay* BulletBoomerangStay::create() { return engine::createAndInit<BulletBoomerangStay>(); }

void BulletBoomerangStay::setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                                        bool isMirror) {
    BulletBoomerang::setupWithProp(desc, host, attackerId, leaderFlags, isMirror);
    const std::string stayName = plainName(engine::lookup(desc, "StayAnimName"), "boomerang stay animation");
    _stayAction = stayName.empty() ? nullptr : CharacterAnimation::create(stayName, true, kAnimationTag);
    _stayDamageZoneID = engine::lookup(desc, "StayDamageZoneID").asInt();
}

// The result indexes the move zone list; BulletMoveDamage::tick checks its range, so a bad
// StayDamageZoneID only logs a warning and drops nothing.
int BulletBoomerangStay::getMoveDamageZoneID() { return _phase == PHASE_STAY ? _stayDamageZoneID : 0; }

void BulletBoomerangStay::startStay() {
    BulletBoomerang::startStay();
    playAnimation(_stayAction.get());
}

void BulletBoomerangStay::startBack() {
    BulletBoomerang::startBack();
    playAnimation(_moveAction.get());
}
