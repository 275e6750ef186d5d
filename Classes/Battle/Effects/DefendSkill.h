#pragma once
// A passive defence skill of one fighter. Least form: its bonus from the
// description's "AttributeBuff" map, its label and world effects, its tick
// and its reset; the reductions and shields come with the defend skills.
//
// Ownership: the fighter retains it in its defend-skill list; the owner is
// not held. Main thread only.

#include <string>

#include "Battle/Units/CharacterAttribute.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class Brain;

class DefendSkill : public engine::Node {
public:
    static DefendSkill* create();

    virtual void setupWithDesc(engine::VariantMap desc, Brain* owner);
    virtual void tick(float dt);
    virtual CharacterAttribute getDefendBuff() const { return _defendBuff; }
    virtual void setDefendBuff(CharacterAttribute value) { _defendBuff = value; }
    virtual void resetDefendSkill();

    // "WorldVfxArray", a copy.
    engine::VariantList getWorldVfxDesc() const { return _worldVfx; }
    // "BattleLabelName": shown when the skill acts.
    const std::string& getLabelName() const { return _labelName; }

    Brain* getOwnerBrain() const { return _ownerBrain; }
    int getTickCount() const { return _tickCount; }
    int getResetCount() const { return _resetCount; }

protected:
    Brain* _ownerBrain = nullptr;
    engine::VariantList _worldVfx;
    std::string _labelName;
    CharacterAttribute _defendBuff;
    int _tickCount = 0;
    int _resetCount = 0;
};
