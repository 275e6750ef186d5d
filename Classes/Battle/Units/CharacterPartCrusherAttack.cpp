/*
 * Extends the warrior part with a dash start action, built from the part's row during setup and
 * played on request.
 */
#include "Battle/Units/CharacterPartCrusherAttack.h"

CharacterPartCrusherAttack* CharacterPartCrusherAttack::create() {
    return engine::createAndInit<CharacterPartCrusherAttack>();
}

void CharacterPartCrusherAttack::setupWithProp(const engine::VariantMap& row, std::string partName,
                                               std::string equipment, int spawnIndex) {
    // Gives partName away, but copies equipment, because the next line still reads it.
    CharacterPartWarrior::setupWithProp(row, std::move(partName), equipment, spawnIndex);
    _dashStartAnimation = buildPartAnimation(row, "DashStartAnimName", equipment, false);
}

void CharacterPartCrusherAttack::playDashStartAnim() {
    CharacterAnimation::play(this, _dashStartAnimation.get(), CharacterAnimation::kPartTag);
}
