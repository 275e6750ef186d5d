#pragma once
// A defend skill that grows with the hits its owner has taken
// (absorbed and poison hits included): the condition is the number of
// "BehitCountArray" thresholds reached (capped at the last index), and the
// bonus field named by "AttributeID" is the condition times the skill
// value, set every frame.
//
// Ownership: as DefendSkillCondition. Main thread only.

#include "Battle/Effects/DefendSkillCondition.h"

class DefendSkillBehit : public DefendSkillCondition {
public:
    static DefendSkillBehit* create();

    // The condition reading, then "AttributeID", the skill value and the
    // thresholds.
    void setupWithDesc(engine::VariantMap desc, Brain* owner) override;
    // The condition step, then the value.
    void tick(float dt) override;
    int computeCurrentCondition() override;

    float getSkillValue() const { return _skillValue; }

protected:
    int _attributeID = 0;
    float _skillValue = 0.0f;
    engine::VariantList _thresholds;
};
