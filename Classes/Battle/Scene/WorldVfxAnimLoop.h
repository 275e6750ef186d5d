#pragma once
// A world effect that loops its "VfxName" animation for "PlayFrame" update
// frames after it started, then stops (0 or less: until the world goes).
//
// Ownership as WorldVfx; it retains its animation.

#include "Battle/Scene/WorldVfx.h"
#include "engine/base/Ref.h"
#include "engine/scene/Animation.h"

class WorldVfxAnimLoop : public WorldVfx {
public:
    static WorldVfxAnimLoop* create();

    void setupWithProp(const engine::VariantMap& row, bool mirrored) override;
    void playEffect() override;
    void tick(float dt) override;

    int getPlayFrame() const { return _playFrame; }
    int getPlayCounter() const { return _playCounter; }

private:
    engine::RefPtr<engine::Animation> _animation;
    int _playFrame = 0;
    int _playCounter = 0;
};
