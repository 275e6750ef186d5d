#pragma once
// An effect sprite drawn on a fighter, ticked by the fighter. Least form:
// its state (0 waiting, 1 playing, 2 finished) and the calls the fighter
// makes; the animation and its timing come with the battle's effects.
//
// Ownership: the fighter adds it to its sprite and retains it in one of its
// effect lists. Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Sprite.h"

enum LocalVfxState : int {
    LOCAL_VFX_STATE_WAIT = 0,
    LOCAL_VFX_STATE_PLAY = 1,
    LOCAL_VFX_STATE_STOP = 2,
};

class LocalVfx : public engine::Sprite {
public:
    static LocalVfx* create();

    virtual void setupWithProp(engine::VariantMap desc);
    virtual void stopEffect();
    virtual void tick(float dt);
    virtual void resetVfxTime();
    virtual LocalVfxState getCurrentVfxState() const { return _state; }
    virtual void setCurrentVfxState(LocalVfxState state) { _state = state; }

    const engine::VariantMap& getDesc() const { return _desc; }
    int getTickCount() const { return _tickCount; }

protected:
    engine::VariantMap _desc;
    LocalVfxState _state = LOCAL_VFX_STATE_WAIT;
    int _tickCount = 0;
};
