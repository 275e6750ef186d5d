#include "Battle/Units/CharacterMage.h"

CharacterMage* CharacterMage::create() { return engine::createAndInit<CharacterMage>(); }

void CharacterMage::setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) {
    Character::setupWithProp(row, host, isMirror, spawnIndex);
    _waitAnimation = buildOwnAnimation(row, "WaitAnimName", true);
}

void CharacterMage::playWaitAnim() {
    CharacterAnimation::play(this, _waitAnimation.get(), CharacterAnimation::kFighterTag);
    forEachPart(&CharacterPartMage::playWaitAnim);
}
