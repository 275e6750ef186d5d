#include "Battle/Units/CharacterNinja.h"

CharacterNinja* CharacterNinja::create() { return engine::createAndInit<CharacterNinja>(); }

void CharacterNinja::setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) {
    Character::setupWithProp(row, host, isMirror, spawnIndex);
    _jumpAnimation = buildOwnAnimation(row, "JumpAnimName", false);
    _jumpBackAnimation = buildOwnAnimation(row, "JumpBackAnimName", false);
}

void CharacterNinja::playJumpAnim() {
    CharacterAnimation::play(this, _jumpAnimation.get(), CharacterAnimation::kFighterTag);
    forEachPart(&CharacterPartNinja::playJumpAnim);
}

void CharacterNinja::playJumpBackAnim() {
    CharacterAnimation::play(this, _jumpBackAnimation.get(), CharacterAnimation::kFighterTag);
    forEachPart(&CharacterPartNinja::playJumpBackAnim);
}

int CharacterNinja::getJumpAnimFrameCount() { return CharacterAnimation::frameCount(_jumpAnimation.get()); }

int CharacterNinja::getJumpBackAnimFrameCount() { return CharacterAnimation::frameCount(_jumpBackAnimation.get()); }
