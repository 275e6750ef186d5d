/*
 * Scales one bonus field by how many attack-count thresholds the owner has reached. Setup stores
 * the field id, the value per step and the thresholds; each tick lets the base refresh the
 * condition, then writes condition times value.
 */
#include "Battle/Effects/DefendSkillAttackTimes.h"

#include "Battle/Units/Brain.h"

DefendSkillAttackTimes* DefendSkillAttackTimes::create() { return engine::createAndInit<DefendSkillAttackTimes>(); }

void DefendSkillAttackTimes::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    DefendSkillCondition::setupWithDesc(desc, owner);
    _attributeID = engine::lookup(desc, "AttributeID").asInt();
    _skillValue = readSkillValue(desc);
    _thresholds = engine::lookup(desc, "AttackCountArray").asList();
}

void DefendSkillAttackTimes::tick(float dt) {
    DefendSkillCondition::tick(dt);
    // Without thresholds there is no condition, and no bonus either.
    const int condition = _currentCondition < 0 ? 0 : _currentCondition;
    setCountedField(_attributeID, static_cast<float>(condition) * _skillValue);
}

int DefendSkillAttackTimes::computeCurrentCondition() {
    // Thresholds 3, 6, 9 and 7 attacks give condition 2.
    return _ownerBrain ? thresholdCondition(_thresholds, _ownerBrain->getattackCount()) : -1;
}
