/*
 * Scales one bonus field by how many thresholds the owner's hits-taken count has reached. The base
 * tick calls computeCurrentCondition and stores the result, which this tick multiplies by the
 * skill value.
 */
#include "Battle/Effects/DefendSkillBehit.h"

#include "Battle/Units/Brain.h"

DefendSkillBehit* DefendSkillBehit::create() { return engine::createAndInit<DefendSkillBehit>(); }

void DefendSkillBehit::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    DefendSkillCondition::setupWithDesc(desc, owner);
    _attributeID = engine::lookup(desc, "AttributeID").asInt();
    _skillValue = readSkillValue(desc);
    _thresholds = engine::lookup(desc, "BehitCountArray").asList();
}

void DefendSkillBehit::tick(float dt) {
    // Must run first: the product below reads the _currentCondition it refreshes.
    DefendSkillCondition::tick(dt);
    // Without thresholds there is no condition, and no bonus either.
    const int condition = _currentCondition < 0 ? 0 : _currentCondition;
    setCountedField(_attributeID, static_cast<float>(condition) * _skillValue);
}

int DefendSkillBehit::computeCurrentCondition() {
    return _ownerBrain ? thresholdCondition(_thresholds, _ownerBrain->getBehitCount()) : -1;
}
