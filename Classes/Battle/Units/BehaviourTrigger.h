#pragma once
// A fighter's permission to act: the trigger flag asks for the normal attack,
// the rage flag for the rage attack, and the cool-down counts the frames
// since the last use. The fighter reads its active trigger every frame while
// it is Idle; the battle world ticks every trigger every frame. The base kind
// is switched by whoever holds it; BehaviourTriggerAI is switched by the side
// AI and BehaviourTriggerButton by the player's HUD buttons.
//
// Ownership: the battle world retains triggers in its registry; the owner
// brain and the layer are not held. Main thread only.

#include "engine/scene/Node.h"

class Brain;
class GameLayer;

class BehaviourTrigger : public engine::Node {
public:
    static BehaviourTrigger* create();

    // --- virtual operations, in slot order
    virtual bool getIsTiggerOn() const { return _triggerOn; }
    virtual void setIsTiggerOn(bool on) { _triggerOn = on; }
    virtual Brain* getOwnerBrain() const { return _ownerBrain; }
    virtual void setOwnerBrain(Brain* brain) { _ownerBrain = brain; }
    virtual GameLayer* getGameLayer() const { return _gameLayer; }
    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }
    // The cool-down counter grows by one frame, up to the maximum.
    virtual void tick(float dt);
    // Counter 0, trigger flag off, then the owner pays its action points.
    virtual void setTriggerUsed();
    virtual void setRageTriggerUsed();
    virtual bool isSkillCoolDownReady();
    // The base kind shows nothing: these four exist for the button kind.
    virtual void setActionPointCost(int cost);
    virtual void playDeadEffect();
    virtual int getMaxSkillCoolDown() const { return _maxSkillCoolDown; }
    // Sets the maximum and the counter, so the first attack needs no wait.
    virtual void setMaxSkillCoolDown(int frames);
    virtual void ragePointChanged();
    virtual void playRageReleaseEffect();

    // The rage flag: the side AI sets it, the fighter reads it.
    bool getIsRageTriggerOn() const { return _rageTrigger; }
    void setIsRageTriggerOn(bool on) { _rageTrigger = on; }
    int getSkillCoolDownCounter() const { return _coolDownCounter; }

protected:
    // Mirror side in TurnState 2, normal side in TurnState 1; false without
    // an owner or a layer.
    bool isOwnerSideTurn() const;

    int _coolDownCounter = 0;
    int _maxSkillCoolDown = 0;
    bool _rageTrigger = false;
    bool _triggerOn = false;
    Brain* _ownerBrain = nullptr;
    GameLayer* _gameLayer = nullptr;
};
