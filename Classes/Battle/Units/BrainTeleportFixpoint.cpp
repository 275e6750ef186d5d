/*
 * Works out the strike point once, at setup, and returns it for each strike. In a window 960 wide,
 * an x of 100 gives 580; a later change of width is not followed.
 */
#include "Battle/Units/BrainTeleportFixpoint.h"

BrainTeleportFixpoint* BrainTeleportFixpoint::create() { return engine::createAndInit<BrainTeleportFixpoint>(); }

void BrainTeleportFixpoint::setupWithProp(const engine::VariantMap& row) {
    using engine::lookup;
    BrainTeleport::setupWithProp(row);
    const float x = lookup(row, _isMirror ? "TeleportAppearPosXMirror" : "TeleportAppearPosXNormal").asFloat();
    _teleportPoint =
        engine::Vec2(x + windowWidth() / 2.0f, floorHeight() + lookup(row, "TeleportAppearPosY").asFloat());
}

engine::Vec2 BrainTeleportFixpoint::getTeleportTarget() { return _teleportPoint; }
