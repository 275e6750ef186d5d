#pragma once
// An effect drawn on a fighter and ticked by it: it waits "AppearFrame"
// update frames, then plays its "VfxName" animation once (and removes
// itself) or, with "IsLoop", loops it for "PlayFrame" frames (0 or less:
// until the fighter stops it).
//
// Ownership: the fighter adds it to its sprite and retains it in one of its
// effect lists; the effect retains its animation. Main thread only.

#include "engine/base/LiveCount.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"

enum LocalVfxState : int {
    LOCAL_VFX_STATE_WAIT = 0,
    LOCAL_VFX_STATE_PLAY = 1,
    LOCAL_VFX_STATE_STOP = 2,
};

class LocalVfx : public engine::Sprite {
public:
    static constexpr int kAnimationTag = 7;

    static LocalVfx* create();

    virtual void setupWithProp(const engine::VariantMap& desc);
    virtual void playEffect();
    virtual void stopEffect();
    virtual void tick(float dt);
    virtual void resetVfxTime();
    virtual LocalVfxState getCurrentVfxState() const { return _state; }
    virtual void setCurrentVfxState(LocalVfxState state) { _state = state; }

    bool isLoop() const { return _isLoop; }
    int getAppearFrame() const { return _appearFrame; }
    int getPlayFrame() const { return _playFrame; }
    int getAppearCounter() const { return _appearCounter; }
    int getPlayCounter() const { return _playCounter; }

private:
    void runAnimation();

    engine::RefPtr<engine::Animation> _animation;
    bool _isLoop = false;
    int _appearCounter = 0;
    int _appearFrame = 0;
    int _playFrame = 0;
    int _playCounter = 0;
    LocalVfxState _state = LOCAL_VFX_STATE_WAIT;

private:
    engine::LiveCount<LocalVfx> _liveCount;  // the soak's leak check
};
