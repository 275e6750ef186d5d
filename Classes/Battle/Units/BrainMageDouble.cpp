/*
 * Settles _currentSkill before the mage's attack start runs, so the choice is in place when the
 * attack opens.
 */
#include "Battle/Units/BrainMageDouble.h"

#include "Core/RandomSource.h"

BrainMageDouble* BrainMageDouble::create() { return engine::createAndInit<BrainMageDouble>(); }

void BrainMageDouble::setupWithProp(const engine::VariantMap& row) {
    using engine::lookup;
    BrainMageTarget::setupWithProp(row);
    _doubleRate = lookup(row, "DoubleRate").asFloat();
    _doubleSkillID = checkedSkillIndex(lookup(row, "DoubleSkillID").asInt(), "DoubleSkillID");
    _normalSkillID = checkedSkillIndex(lookup(row, "NormalSkillID").asInt(), "NormalSkillID");
}

void BrainMageDouble::startAttackState() {
    if (!(_rageAttack && _currentSkill == _rageSkillID)) {
        // With a rate of 0.25 a draw of 24 gives 0.24 and picks the double skill; 25 gives 0.25
        // and does not.
        const float roll = static_cast<float>(RandomSource::getInstance()->nextInt(100)) / 100.0f;
        _currentSkill = roll < _doubleRate ? _doubleSkillID : _normalSkillID;
    }
    BrainMage::startAttackState();
}
