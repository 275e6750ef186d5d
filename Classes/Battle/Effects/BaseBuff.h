#pragma once
// The root of the buffs: a change of a fighter that lasts for frames, turns
// or the rest of the battle, with effects drawn on the fighter meanwhile.
// It holds the row's identity, how it runs out and its registered effects.
//
// The fighter whose hit gave the buff is kept by its BrainID and looked up
// in the target's battle world when asked for, so a sender that has left the
// battle reads as none.
//
// Ownership: the holder retains the buff in one of its lists; the target and
// the leader-buff owner are not held. The buff retains its registered
// effects until the list is cleared. Main thread only.

#include <cstddef>
#include <string>

#include "Battle/Effects/BuffRunType.h"
#include "Battle/Units/CombatInfo.h"
#include "engine/base/LiveCount.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class Brain;
class GameLayer;
class LocalVfx;

class BaseBuff : public engine::Node {
public:
    static BaseBuff* create();
    BaseBuff();
    ~BaseBuff() override;

    // --- virtual operations, in slot order
    // The fighter that made a leader buff for itself; not set for hit buffs.
    virtual Brain* getBrain() const { return _brain; }
    virtual void setBrain(Brain* brain) { _brain = brain; }
    virtual int getBuffID() const { return _buffID; }
    virtual void setBuffID(int id) { _buffID = id; }
    virtual BuffRunType getBuffRunType() const { return _buffRunType; }
    virtual void setBuffRunType(BuffRunType type) { _buffRunType = type; }
    virtual Brain* getTargetBrain() const { return _targetBrain; }
    virtual void setTargetBrain(Brain* brain) { _targetBrain = brain; }
    // Looked up by BrainID in the target's world; null without a sender, a
    // target in a world, or once the sender has left the battle.
    virtual Brain* getSenderBrain() const;
    virtual void setSenderBrain(Brain* brain);
    // "BuffID", "BuffType", "BuffRunType", "BuffFrame", "ClassName"; the
    // elapsed frames restart.
    virtual void setupWithProp(engine::VariantMap row);
    virtual void setupWithCombat(CombatInfo hit);
    // One effect on the target per map of "BuffVFXArray", registered.
    virtual void generateBuffVfx(engine::VariantMap row);
    virtual void tick(float dt);
    // The target drops every registered effect; the list is emptied.
    virtual void stopBuffEffect();
    // The elapsed frames and every registered effect's timer restart.
    virtual void resetBuffTime();
    // One counted turn end; only the turn buffs count.
    virtual void turnEnd();
    virtual void registerCharacterVfx(LocalVfx* effect);
    virtual bool isNegativeBuff() const { return false; }
    virtual const std::string& getBuffClassName() const { return _className; }

    int getBuffType() const { return _buffType; }
    int getBuffFrame() const { return _buffFrame; }
    int getElapsedFrames() const { return _elapsedFrames; }
    std::size_t getRegisteredVfxCount() const { return _registeredVfx.size(); }

protected:
    // The battle world of the target's sprite, or null.
    GameLayer* targetLayer() const;

    int _buffType = 0;
    int _buffFrame = 0;
    int _elapsedFrames = 0;
    engine::RefVector<LocalVfx> _registeredVfx;
    std::string _className;
    Brain* _brain = nullptr;
    int _buffID = 0;
    BuffRunType _buffRunType = BUFF_RUN_TYPE_FRAME;
    Brain* _targetBrain = nullptr;
    bool _hasSender = false;
    int _senderBrainID = -1;

private:
    engine::LiveCount<BaseBuff> _liveCount;  // the soak's leak check
};
