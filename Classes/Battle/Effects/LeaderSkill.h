#pragma once
// A team leader's passive skill in one battle, built from its row of
// "LeaderSkillList.plist" for one side. At set-up it adds its "GroupBuff"
// to the running mode's team values; at the battle start it gives the
// leader buffs of "BrainBuffList" to its target fighters: those of the
// target side (its own side, or the other one with "TargetMirror") whose
// AnimalType is "TargetAnimalType" (-1 any). The kinds react every frame to
// combos, life, deaths and turns, or add damage to hits on chosen enemies.
//
// Ownership: the battle world retains its leader skills; the layer is not
// held, and neither are the fighters. Main thread only.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class Brain;
class GameLayer;
class LeaderAttributeBuff;

class LeaderSkill : public engine::Node {
public:
    static LeaderSkill* create();

    // --- virtual operations, in slot order
    virtual GameLayer* getGameLayer() const { return _gameLayer; }
    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }
    virtual bool getIsMirror() const { return _isMirror; }
    virtual void setIsMirror(bool isMirror) { _isMirror = isMirror; }
    // The side, the group buffs (to the adventure record whatever the side,
    // else to the duel or rift record's side, never to a challenge), then
    // "BrainBuffList", "TargetAnimalType" and "TargetMirror".
    virtual void setupWithProp(engine::VariantMap row, bool isMirror);
    // Gives the list to every target fighter.
    virtual void applyBrainBuff();
    virtual void tick(float dt);
    virtual void resetLeaderSkill();
    virtual void applyBrainConditionBuff();

    const engine::VariantList& getBrainBuffList() const { return _brainBuffList; }
    int getTargetAnimalType() const { return _targetAnimalType; }

protected:
    // The side of the target fighters: the own side, or the other one.
    bool targetSide() const { return _isMirror != _targetMirror; }
    bool isTarget(Brain* brain) const;
    engine::RefVector<Brain> targetBrains() const;
    // The fighters of the skill's own side, of any type.
    engine::RefVector<Brain> ownSideBrains() const;
    // Every id of the list, in order, times over: one new leader buff per
    // id; the buffs made (rows that make none are skipped).
    std::vector<LeaderAttributeBuff*> giveList(Brain* brain, int times = 1);
    // current life / (Life x LifeRate) of the buffed attributes.
    static float lifeRatio(Brain* brain);
    // One buff per id of the list, built from its row of
    // "LeaderBuffList.plist" with no target or sender, to be shared by the
    // fighters that hold it.
    void buildSharedBuffs(engine::RefVector<LeaderAttributeBuff>& into) const;

    engine::VariantList _brainBuffList;
    bool _targetMirror = false;
    int _targetAnimalType = 0;
    GameLayer* _gameLayer = nullptr;
    bool _isMirror = false;
};
