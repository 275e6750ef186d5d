#pragma once
// A worn piece or an earned equipment-set bonus on one fighter: an attribute
// bonus ("EquipAttribute") the fighter sums at every rebuild. Its kinds
// change that bonus over the battle, change the fighter once at set-up, or
// act at the battle's turn points; in the base every hook does nothing. Each
// kind decides by its owner's side.
//
// Ownership: the fighter retains it in its equipment list; the owner is not
// held. Main thread only.

#include "Battle/Units/CharacterAttribute.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class Brain;
class GameLayer;

class Equipment : public engine::Node {
public:
    static Equipment* create();

    // --- virtual operations, in slot order
    virtual Brain* getOwnerBrain() const { return _ownerBrain; }
    virtual void setOwnerBrain(Brain* brain) { _ownerBrain = brain; }
    virtual CharacterAttribute getEquipAttribute() const final { return _equipAttribute; }
    virtual void setEquipAttribute(CharacterAttribute value) { _equipAttribute = value; }
    // The "EquipAttribute" map; the kinds then read their own keys. The
    // owner is set before.
    virtual void setupWithProp(engine::VariantMap row);
    // Once both sides are set up, and again after every area change.
    virtual void playGameStartEffect();
    // When that side's gauge is full and its turn begins.
    virtual void playNormalTurnStartEffect();
    virtual void playMirrorTurnStartEffect();
    // When that side's turn ends, before the buffs count it.
    virtual void playNormalTurnEndEffect();
    virtual void playMirrorTurnEndEffect();
    // Every frame of the item state.
    virtual void playItemStateEndEffect();
    virtual void tick(float dt);
    // At an area change, before the game start runs again.
    virtual void resetEquipment();

protected:
    bool ownerIsMirror() const;
    GameLayer* ownerLayer() const;

    Brain* _ownerBrain = nullptr;
    CharacterAttribute _equipAttribute;
};
