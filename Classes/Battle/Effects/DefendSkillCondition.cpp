/*
 * Turns a condition number into a label and a set of effects on the owner. Each tick asks the
 * virtual computeCurrentCondition and, only on a change, swaps the registered effects for those at
 * the new index. Derived kinds run this tick first and then write their bonus from
 * _currentCondition.
 */
#include "Battle/Effects/DefendSkillCondition.h"

#include "Battle/Scene/LocalVfx.h"
#include "Battle/Units/Brain.h"
#include "engine/base/Log.h"

DefendSkillCondition* DefendSkillCondition::create() { return engine::createAndInit<DefendSkillCondition>(); }

DefendSkillCondition::DefendSkillCondition() = default;

DefendSkillCondition::~DefendSkillCondition() = default;

void DefendSkillCondition::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    DefendSkill::setupWithDesc(desc, owner);
    _localVfxList = engine::lookup(desc, "LocalVfxList").asList();
    _labelNameList = engine::lookup(desc, "LabelNameList").asList();
}

void DefendSkillCondition::tick(float) {
    const int condition = computeCurrentCondition();
    // A negative result leaves the last condition and its effects standing; an equal one must not
    // replay them every frame.
    if (condition < 0 || condition == _currentCondition) return;
    // Stored before the list lookups, so a missing index is logged once per change, not every
    // frame.
    _currentCondition = condition;
    stopBuffEffect();
    const auto index = static_cast<std::size_t>(condition);
    if (index < _labelNameList.size()) {
        showLabel(_labelNameList[index].asString());
    } else {
        ENGINE_WARN("defend skill: condition %d has no label in LabelNameList", condition);
    }
    if (index >= _localVfxList.size()) {
        ENGINE_WARN("defend skill: condition %d has no effects in LocalVfxList", condition);
        return;
    }
    if (!_ownerBrain) return;
    for (const engine::Variant& desc : _localVfxList[index].asList())
        registerCharacterVfx(_ownerBrain->generateLocalBuffVfx(desc.asMap()));
}

void DefendSkillCondition::resetDefendSkill() {
    stopBuffEffect();
    // Differs from every usable condition, so even an unchanged one shows its label and effects
    // again.
    _currentCondition = -1;
}

int DefendSkillCondition::computeCurrentCondition() { return -1; }

void DefendSkillCondition::registerCharacterVfx(LocalVfx* effect) { _registeredVfx.pushBack(effect); }

void DefendSkillCondition::stopBuffEffect() {
    if (_ownerBrain) {
        for (LocalVfx* effect : _registeredVfx.snapshot()) _ownerBrain->removeBuffVfx(effect);
    }
    _registeredVfx.clear();
}

int DefendSkillCondition::thresholdCondition(const engine::VariantList& thresholds, int n) {
    if (thresholds.empty()) return -1;
    int reached = 0;
    for (const engine::Variant& threshold : thresholds) {
        // Counting stops at the first larger threshold, so the list must ascend: 5, 2 with n = 3
        // gives 0.
        if (threshold.asInt() > n) break;
        ++reached;
    }
    // Thresholds 2, 4, 6 with n = 6 reach 3 but yield 2; a single threshold always yields 0.
    const int last = static_cast<int>(thresholds.size()) - 1;
    return reached < last ? reached : last;
}

void DefendSkillCondition::setCountedField(int attributeId, float value) {
    switch (attributeId) {
        case 0:
            setDamage(value);
            break;
        case 1:
            setArmor(value);
            break;
        case 2:
            setAPRecover(value);
            break;
        case 3:
            setCritRate(value);
            break;
        case 4:
            setCritDamage(value);
            break;
        default:
            break;
    }
}
