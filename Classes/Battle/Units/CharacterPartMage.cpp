/*
 * Extends the plain part with a wait action, built from the part's row during setup and played on
 * request.
 */
#include "Battle/Units/CharacterPartMage.h"

CharacterPartMage* CharacterPartMage::create() { return engine::createAndInit<CharacterPartMage>(); }

void CharacterPartMage::setupWithProp(const engine::VariantMap& row, std::string partName, std::string equipment,
                                      int spawnIndex) {
    CharacterPart::setupWithProp(row, std::move(partName), equipment, spawnIndex);
    // Needs equipment intact, so the base call above moves only partName.
    _waitAnimation = buildPartAnimation(row, "WaitAnimName", equipment, true);
}

void CharacterPartMage::playWaitAnim() {
    CharacterAnimation::play(this, _waitAnimation.get(), CharacterAnimation::kPartTag);
}
