/*
 * Lets BrainShooter choose the level or raised skill, then swaps it for its last-shot variant when
 * the shot's distance from the end of the attack is in _lastShootIDs.
 */
#include "Battle/Units/BrainShooterPistol.h"

BrainShooterPistol* BrainShooterPistol::create() { return engine::createAndInit<BrainShooterPistol>(); }

void BrainShooterPistol::setupWithProp(const engine::VariantMap& row) {
    using engine::lookup;
    BrainShooter::setupWithProp(row);
    _lastShootIDs.clear();
    for (const engine::Variant& id : lookup(row, "LastShootID").asList()) _lastShootIDs.push_back(id.asInt());
    _skillIDLastShootForward =
        checkedSkillIndex(lookup(row, "SkillIDLastShootForward").asInt(), "SkillIDLastShootForward");
    _skillIDLastShootAngle = checkedSkillIndex(lookup(row, "SkillIDLastShootAngle").asInt(), "SkillIDLastShootAngle");
}

void BrainShooterPistol::computeSkillID() {
    BrainShooter::computeSkillID();
    if (_currentSkill == _rageSkillID) return;
    for (int fromLast : _lastShootIDs) {
        // With 5 shots, an entry of 1 matches at _shootCount 3, the fourth shot, as 1 + 3 equals 5
        // - 1.
        if (fromLast + _shootCount != _maxShootCount - 1) continue;
        if (_currentSkill == _skillIDForward) {
            _currentSkill = _skillIDLastShootForward;
        } else if (_currentSkill == _skillIDAngle) {
            _currentSkill = _skillIDLastShootAngle;
        }
    }
}
