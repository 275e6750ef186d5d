#pragma once
// A defend skill of the last stand: condition 1 while its owner's life is
// below "HealthRate" of its buffed maximum (or the quotient is not a
// number), else 0. With condition 1 the field named by "AttributeID"
// (0 Damage, 1 Armor) is the skill value, with 0 it is 0.
//
// Ownership: as DefendSkillCondition. Main thread only.

#include "Battle/Effects/DefendSkillCondition.h"

class DefendSkillHealth : public DefendSkillCondition {
public:
    static DefendSkillHealth* create();

    // The condition reading, then "HealthRate", "AttributeID" and the skill
    // value.
    void setupWithDesc(engine::VariantMap desc, Brain* owner) override;
    // The condition step, then the value.
    void tick(float dt) override;
    int computeCurrentCondition() override;

    float getHealthRate() const { return _healthRate; }

protected:
    float _healthRate = 0.0f;
    int _attributeID = 0;
    float _skillValue = 0.0f;
};
