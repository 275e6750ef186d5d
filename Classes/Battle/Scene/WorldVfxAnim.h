#pragma once
// A world effect that plays its "VfxName" animation once and then stops.
//
// Ownership as WorldVfx; it retains its animation.

#include "Battle/Scene/WorldVfx.h"
#include "engine/base/Ref.h"
#include "engine/scene/Animation.h"

class WorldVfxAnim : public WorldVfx {
public:
    static WorldVfxAnim* create();

    void setupWithProp(const engine::VariantMap& row, bool mirrored) override;
    void playEffect() override;

private:
    engine::RefPtr<engine::Animation> _animation;
};
