#pragma once
// The double mage: a targeting mage that casts "DoubleSkillID" with the
// chance "DoubleRate" (one draw of the battle's random source per attack),
// else "NormalSkillID". A rage attack keeps its rage skill and draws
// nothing.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/BrainMageTarget.h"

class BrainMageDouble : public BrainMageTarget {
public:
    static BrainMageDouble* create();

    void setupWithProp(const engine::VariantMap& row) override;
    void startAttackState() override;

protected:
    float _doubleRate = 0.0f;
    int _normalSkillID = 0;
    int _doubleSkillID = 0;
};
