/*
 * Extends the plain part with a repeating dash action, which the crusher parts inherit.
 * CharacterWarrior starts it on its parts together with its own dash.
 */
#include "Battle/Units/CharacterPartWarrior.h"

CharacterPartWarrior* CharacterPartWarrior::create() { return engine::createAndInit<CharacterPartWarrior>(); }

void CharacterPartWarrior::setupWithProp(const engine::VariantMap& row, std::string partName, std::string equipment,
                                         int spawnIndex) {
    CharacterPart::setupWithProp(row, std::move(partName), equipment, spawnIndex);
    _dashAnimation = buildPartAnimation(row, "DashAnimName", equipment, true);
}

// Virtual, so a derived part can replace the dash.
void CharacterPartWarrior::playDashAnim() {
    CharacterAnimation::play(this, _dashAnimation.get(), CharacterAnimation::kPartTag);
}
