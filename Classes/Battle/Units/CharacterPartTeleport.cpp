/*
 * Extends the plain part with a teleport and a return action, built during setup.
 * CharacterTeleport plays them on its parts together with its own.
 */
#include "Battle/Units/CharacterPartTeleport.h"

CharacterPartTeleport* CharacterPartTeleport::create() { return engine::createAndInit<CharacterPartTeleport>(); }

void CharacterPartTeleport::setupWithProp(const engine::VariantMap& row, std::string partName, std::string equipment,
                                          int spawnIndex) {
    CharacterPart::setupWithProp(row, std::move(partName), equipment, spawnIndex);
    // The row keys match those CharacterTeleport reads, but here equipment also goes into the
    // build.
    _teleportAnimation = buildPartAnimation(row, "TeleportAnimName", equipment, false);
    _teleportBackAnimation = buildPartAnimation(row, "TeleportBackAnimName", equipment, false);
}

void CharacterPartTeleport::playTeleportAnim() {
    CharacterAnimation::play(this, _teleportAnimation.get(), CharacterAnimation::kPartTag);
}

void CharacterPartTeleport::playTeleportBackAnim() {
    CharacterAnimation::play(this, _teleportBackAnimation.get(), CharacterAnimation::kPartTag);
}
