/*
 * Puts _muteShootCount shots with a skill of their own ahead of the pistol gunner's shots, and
 * lengthens the attack to make room for them.
 */
#include "Battle/Units/BrainShooterRapidFire.h"

#include "PlayerManager/PlayerManager.h"

BrainShooterRapidFire* BrainShooterRapidFire::create() { return engine::createAndInit<BrainShooterRapidFire>(); }

void BrainShooterRapidFire::setupWithProp(const engine::VariantMap& row) {
    using engine::lookup;
    BrainShooterPistol::setupWithProp(row);
    _muteShootCount = lookup(row, "MuteShootCount").asInt();
    _muteShootSkillID = checkedSkillIndex(lookup(row, "MuteShootSkillID").asInt(), "MuteShootSkillID");
    const engine::VariantMap& add = lookup(row, "MaxShootCountAdd").asMap();
    if (!add.empty()) {
        const int level = getSkillLevel(lookup(add, "SkillSlot").asInt());
        const float number =
            PlayerManager::getInstance()->getAnimalSkillNumber(_animalID, lookup(add, "CurveID").asInt(), level);
        // The cast drops the fraction and the division rounds down, so 7.9 becomes 7 and adds 3
        // shots.
        _maxShootCount += static_cast<int>(number) / 2;
    }
    // Added on top, so the mute shots take none of the others' places.
    _maxShootCount += _muteShootCount;
}

void BrainShooterRapidFire::computeSkillID() {
    if (_currentSkill == _rageSkillID) return;
    if (_shootCount < _muteShootCount) {
        _currentSkill = _muteShootSkillID;
        return;
    }
    BrainShooterPistol::computeSkillID();
}
