#pragma once
// A defend skill whose bonus follows a condition of its owner. Each frame it
// computes the condition; when it changes, the previous condition's effects
// go and the new one's label and effects ("LabelNameList" and "LocalVfxList",
// element i for condition i) show on the owner. The base condition is
// always -1 (none). An index with no element in those lists shows nothing
// (logged); the kinds still apply their value.
//
// Ownership: as DefendSkill; it retains its registered effects. Main thread
// only.

#include <cstddef>

#include "Battle/Effects/DefendSkill.h"
#include "engine/base/Ref.h"

class LocalVfx;

class DefendSkillCondition : public DefendSkill {
public:
    static DefendSkillCondition* create();
    DefendSkillCondition();
    ~DefendSkillCondition() override;

    // The base reading, then "LocalVfxList" and "LabelNameList".
    void setupWithDesc(engine::VariantMap desc, Brain* owner) override;
    // The condition step.
    void tick(float dt) override;
    // Effects stopped, condition -1: the next frame computes it again.
    void resetDefendSkill() override;
    virtual int computeCurrentCondition();

    void registerCharacterVfx(LocalVfx* effect);
    // The owner drops every registered effect; the list is emptied.
    void stopBuffEffect();

    int getCurrentCondition() const { return _currentCondition; }
    std::size_t getRegisteredVfxCount() const { return _registeredVfx.size(); }

protected:
    // The number of leading thresholds at most n, capped at the last index;
    // -1 for no thresholds.
    static int thresholdCondition(const engine::VariantList& thresholds, int n);
    // The bonus field of a counting kind's "AttributeID": 0 Damage, 1 Armor,
    // 2 ApRecover, 3 CritRate, 4 CritDamage; any other id sets nothing.
    void setCountedField(int attributeId, float value);

    int _currentCondition = -1;
    engine::VariantList _localVfxList;
    engine::VariantList _labelNameList;
    engine::RefVector<LocalVfx> _registeredVfx;
};
