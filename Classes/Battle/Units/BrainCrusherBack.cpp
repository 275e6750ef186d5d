/*
 * Leaves the dash to the crusher: tick and stopAttack pass straight on, while startAttackState
 * first puts _zoneID back to 0, so each attack starts from the first entry of the zone list.
 */
#include "Battle/Units/BrainCrusherBack.h"

BrainCrusherBack* BrainCrusherBack::create() { return engine::createAndInit<BrainCrusherBack>(); }

void BrainCrusherBack::setupWithProp(const engine::VariantMap& row) {
    using engine::lookup;
    BrainCrusher::setupWithProp(row);
    _backEndXNormal = lookup(row, "DashBackTargetNormal").asFloat() + windowWidth() / 2.0f;
    _backEndXMirror = lookup(row, "DashBackTargetMirror").asFloat() + windowWidth() / 2.0f;
    _zoneID = 0;
}

void BrainCrusherBack::startAttackState() {
    _zoneID = 0;
    BrainCrusher::startAttackState();
}

bool BrainCrusherBack::tick(float dt) { return BrainCrusher::tick(dt); }

int BrainCrusherBack::getCrushDamageZoneID() { return _zoneID; }

void BrainCrusherBack::stopAttack() { BrainCrusher::stopAttack(); }
