/*
 * Grants a damage or armor bonus while the owner's share of buffed maximum life is below a set
 * rate. The base tick stores the condition, and this tick turns it into the value or 0.
 */
#include "Battle/Effects/DefendSkillHealth.h"

#include <cmath>

#include "Battle/Units/Brain.h"

DefendSkillHealth* DefendSkillHealth::create() { return engine::createAndInit<DefendSkillHealth>(); }

void DefendSkillHealth::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    DefendSkillCondition::setupWithDesc(desc, owner);
    _healthRate = engine::lookup(desc, "HealthRate").asFloat();
    _attributeID = engine::lookup(desc, "AttributeID").asInt();
    _skillValue = readSkillValue(desc);
}

void DefendSkillHealth::tick(float dt) {
    DefendSkillCondition::tick(dt);
    const float value = _currentCondition == 1 ? _skillValue : 0.0f;
    if (_attributeID == 0) {
        setDamage(value);
    } else if (_attributeID == 1) {
        setArmor(value);
    }
}

int DefendSkillHealth::computeCurrentCondition() {
    if (!_ownerBrain) return -1;
    const CharacterAttribute buffed = _ownerBrain->getBuffedAttribute();
    const float share = _ownerBrain->getCurrentLifePoint() / (buffed.Life * buffed.LifeRate);
    // Life 30 of 100 * 1.2 is 0.25, below a rate of 0.3, so 1; a share equal to the rate gives 0.
    return std::isnan(share) || share < _healthRate ? 1 : 0;
}
