#pragma once
// A worn piece or an equipment-set bonus on one fighter. Least form: its
// bonus from the row's "EquipAttribute" map and the battle's turn hooks,
// which only count their calls until the effect kinds fill them.
//
// Ownership: the fighter retains it in its equipment list; the owner is not
// held. Main thread only.

#include "Battle/Units/CharacterAttribute.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class Brain;

class Equipment : public engine::Node {
public:
    enum Hook {
        HOOK_GAME_START,
        HOOK_NORMAL_TURN_START,
        HOOK_MIRROR_TURN_START,
        HOOK_NORMAL_TURN_END,
        HOOK_MIRROR_TURN_END,
        HOOK_ITEM_STATE_END,
        HOOK_RESET,
        HOOK_TICK,
        HOOK_COUNT
    };

    static Equipment* create();

    virtual Brain* getOwnerBrain() const { return _ownerBrain; }
    virtual void setOwnerBrain(Brain* brain) { _ownerBrain = brain; }
    virtual void setupWithProp(engine::VariantMap row);
    virtual CharacterAttribute getEquipAttribute() const { return _equipAttribute; }
    virtual void setEquipAttribute(CharacterAttribute value) { _equipAttribute = value; }
    virtual void tick(float dt);
    virtual void playGameStartEffect();
    virtual void playNormalTurnStartEffect();
    virtual void playMirrorTurnStartEffect();
    virtual void playNormalTurnEndEffect();
    virtual void playMirrorTurnEndEffect();
    virtual void playItemStateEndEffect();
    virtual void resetEquipment();

    int getHookCount(Hook hook) const { return _hookCounts[hook]; }

protected:
    Brain* _ownerBrain = nullptr;
    CharacterAttribute _equipAttribute;
    int _hookCounts[HOOK_COUNT] = {};
};
