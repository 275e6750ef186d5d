#pragma once
// A hit buff held by a fighter: its identity, how it runs out, its bonus and
// its effects on the holder's sprite. Least form: the reading of its row and
// the calls its holder makes; counting down by frames and turns comes with
// the buff classes.
//
// Ownership: the holder retains the buff in its list; the target and sender
// are not held. The buff retains its registered effects. Main thread only.

#include <string>

#include "Battle/Units/CharacterAttribute.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class Brain;
class LocalVfx;

class AttributeBuff : public engine::Node {
public:
    static AttributeBuff* create();
    AttributeBuff();
    ~AttributeBuff() override;

    virtual Brain* getBrain() const { return _brain; }
    virtual void setBrain(Brain* brain) { _brain = brain; }
    virtual int getBuffID() const { return _buffID; }
    virtual void setBuffID(int id) { _buffID = id; }
    virtual int getBuffRunType() const { return _buffRunType; }
    virtual void setBuffRunType(int type) { _buffRunType = type; }
    virtual Brain* getTargetBrain() const { return _targetBrain; }
    virtual void setTargetBrain(Brain* brain) { _targetBrain = brain; }
    virtual Brain* getSenderBrain() const { return _senderBrain; }
    virtual void setSenderBrain(Brain* brain) { _senderBrain = brain; }
    // "BuffID", "BuffRunType", "ClassName" and the "AttributeBuff" map.
    virtual void setupWithProp(engine::VariantMap& row);
    // One effect on the target per map of "BuffVFXArray", registered.
    virtual void generateBuffVfx(engine::VariantMap row);
    virtual void tick(float dt);
    // The target drops every registered effect; the list is emptied.
    virtual void stopBuffEffect();
    virtual void turnEnd();
    virtual void registerCharacterVfx(LocalVfx* effect);
    virtual bool isNegativeBuff() const { return false; }
    virtual const std::string& getBuffClassName() const { return _className; }
    virtual CharacterAttribute getBuffValue() const { return _buffValue; }
    virtual void setBuffValue(CharacterAttribute value) { _buffValue = value; }

    int getTurnEndCount() const { return _turnEndCount; }
    std::size_t getRegisteredVfxCount() const { return _registeredVfx.size(); }

protected:
    Brain* _brain = nullptr;
    int _buffID = 0;
    int _buffRunType = 0;
    Brain* _targetBrain = nullptr;
    Brain* _senderBrain = nullptr;
    std::string _className;
    engine::RefVector<LocalVfx> _registeredVfx;
    CharacterAttribute _buffValue;
    int _turnEndCount = 0;
};
