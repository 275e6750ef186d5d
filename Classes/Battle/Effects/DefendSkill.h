#pragma once
// A passive defence skill of one fighter, built from a map of its animal's
// "SkillDefend" list. The base class is a fixed attribute bonus; its kinds
// set the bonus by a condition, reduce one kind of damage or hit reaction,
// help shrug off hit buffs, or shield the fighter until they break. The
// fighter sums every skill's bonus at each rebuild, ticks the skills every
// frame, asks the reductions and shields while it takes a hit, and resets
// them at an area change.
//
// Ownership: the fighter retains it in its defend-skill list; the owner is
// not held. Main thread only.

#include <string>

#include "Battle/Units/CharacterAttribute.h"
#include "engine/base/Geometry.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class Brain;
class GameLayer;

class DefendSkill : public engine::Node {
public:
    static DefendSkill* create();

    // --- virtual operations, in slot order
    virtual CharacterAttribute getDefendBuff() const final { return _defendBuff; }
    virtual void setDefendBuff(CharacterAttribute value) { _defendBuff = value; }
    // The owner, the "AttributeBuff" map, "WorldVfxArray" and
    // "BattleLabelName"; the kinds then read their own keys.
    virtual void setupWithDesc(engine::VariantMap desc, Brain* owner);
    virtual void tick(float dt);
    virtual void resetDefendSkill();

    // Each overwrites that field of the bonus.
    void setDamage(float value) { _defendBuff.Damage = value; }
    void setArmor(float value) { _defendBuff.Armor = value; }
    void setAPRecover(float value) { _defendBuff.ApRecover = value; }
    void setCritRate(float value) { _defendBuff.CritRate = value; }
    void setCritDamage(float value) { _defendBuff.CritDamage = value; }
    engine::VariantList getWorldVfxDesc() const { return _worldVfx; }
    const std::string& getLabelName() const { return _labelName; }
    Brain* getOwnerBrain() const { return _ownerBrain; }

protected:
    // The owner's skill number of the description's "CurveID" at the level
    // of its "SkillID" slot; 0 without an owner.
    float readSkillValue(const engine::VariantMap& desc) const;
    GameLayer* ownerLayer() const;
    // The owner's body point, or the origin without a sprite.
    engine::Vec2 ownerBodyPoint() const;
    // The label of that name at the owner's body point.
    void showLabel(const std::string& name) const;
    // Every world effect at the position, on effect layer 1, facing the
    // owner's side.
    void playWorldVfx(engine::Vec2 position) const;

    Brain* _ownerBrain = nullptr;
    engine::VariantList _worldVfx;
    std::string _labelName;
    CharacterAttribute _defendBuff;
};
