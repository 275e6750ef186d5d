/*
 * Draws the target in hasTarget and stores the strike point there; decide asks hasTarget just
 * before each strike, so getTeleportTarget returns the point of the latest draw.
 */
#include "Battle/Units/BrainTeleportFindBrain.h"

#include "Battle/Units/Character.h"

BrainTeleportFindBrain* BrainTeleportFindBrain::create() { return engine::createAndInit<BrainTeleportFindBrain>(); }

void BrainTeleportFindBrain::setupWithProp(const engine::VariantMap& row) {
    using engine::lookup;
    BrainTeleport::setupWithProp(row);
    _teleportTargetOffsetX = lookup(row, "TeleportTargetOffsetX").asFloat();
    if (_isMirror) _teleportTargetOffsetX = -_teleportTargetOffsetX;
    _teleportTargetOffsetY = lookup(row, "TeleportTargetOffsetY").asFloat();
}

bool BrainTeleportFindBrain::hasTarget() {
    Brain* target = findTargetBrain();
    if (!target || !target->getCharacter()) return false;
    // The point is kept, not the target, so the strike stays put if the target moves.
    _teleportPoint =
        target->getCharacter()->getBodyPoint() + engine::Vec2(_teleportTargetOffsetX, _teleportTargetOffsetY);
    return true;
}

engine::Vec2 BrainTeleportFindBrain::getTeleportTarget() { return _teleportPoint; }
