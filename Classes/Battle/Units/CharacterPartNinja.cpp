/*
 * Extends the plain part with two actions, one for the jump and one for the way back, both built
 * during setup and played separately on request.
 */
#include "Battle/Units/CharacterPartNinja.h"

CharacterPartNinja* CharacterPartNinja::create() { return engine::createAndInit<CharacterPartNinja>(); }

void CharacterPartNinja::setupWithProp(const engine::VariantMap& row, std::string partName, std::string equipment,
                                       int spawnIndex) {
    CharacterPart::setupWithProp(row, std::move(partName), equipment, spawnIndex);
    // Both jumps pass false and run once, unlike the repeating dash of a warrior part.
    _jumpAnimation = buildPartAnimation(row, "JumpAnimName", equipment, false);
    _jumpBackAnimation = buildPartAnimation(row, "JumpBackAnimName", equipment, false);
}

void CharacterPartNinja::playJumpAnim() {
    CharacterAnimation::play(this, _jumpAnimation.get(), CharacterAnimation::kPartTag);
}

void CharacterPartNinja::playJumpBackAnim() {
    CharacterAnimation::play(this, _jumpBackAnimation.get(), CharacterAnimation::kPartTag);
}
