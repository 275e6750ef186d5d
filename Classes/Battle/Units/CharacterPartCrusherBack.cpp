/*
 * Extends the warrior part with a dash back action, built from the part's row during setup and
 * played on request.
 */
#include "Battle/Units/CharacterPartCrusherBack.h"

CharacterPartCrusherBack* CharacterPartCrusherBack::create() {
    return engine::createAndInit<CharacterPartCrusherBack>();
}

void CharacterPartCrusherBack::setupWithProp(const engine::VariantMap& row, std::string partName, std::string equipment,
                                             int spawnIndex) {
    CharacterPartWarrior::setupWithProp(row, std::move(partName), equipment, spawnIndex);
    // True makes this action repeat; the dash start of the attacking crusher passes false.
    _dashBackAnimation = buildPartAnimation(row, "DashBackAnimName", equipment, true);
}

void CharacterPartCrusherBack::playDashBackAnim() {
    CharacterAnimation::play(this, _dashBackAnimation.get(), CharacterAnimation::kPartTag);
}
