/*
 * Gives the fighter sprite a teleport and a return animation, built from its row during setup.
 * Each play method starts the sprite's own action and then the matching one on its parts, so body
 * and parts change together.
 */
#include "Battle/Units/CharacterTeleport.h"

CharacterTeleport* CharacterTeleport::create() { return engine::createAndInit<CharacterTeleport>(); }

void CharacterTeleport::setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) {
    Character::setupWithProp(row, host, isMirror, spawnIndex);
    _teleportAnimation = buildOwnAnimation(row, "TeleportAnimName", false);
    _teleportBackAnimation = buildOwnAnimation(row, "TeleportBackAnimName", false);
}

void CharacterTeleport::playTeleportAnim() {
    CharacterAnimation::play(this, _teleportAnimation.get(), CharacterAnimation::kFighterTag);
    // A pointer to a virtual method still dispatches virtually, so an override in a derived part
    // is the one that runs.
    forEachPart(&CharacterPartTeleport::playTeleportAnim);
}

void CharacterTeleport::playTeleportBackAnim() {
    CharacterAnimation::play(this, _teleportBackAnimation.get(), CharacterAnimation::kFighterTag);
    forEachPart(&CharacterPartTeleport::playTeleportBackAnim);
}

int CharacterTeleport::getTeleportAnimFrameCount() { return CharacterAnimation::frameCount(_teleportAnimation.get()); }

int CharacterTeleport::getTeleportBackAnimFrameCount() {
    return CharacterAnimation::frameCount(_teleportBackAnimation.get());
}
