#pragma once
// The holder of the challenge page: a short page with three stars. Once the
// page has opened every chest a tap leaves: the OK sound, the hint hidden,
// the challenge record reset and the page's exit; when the exit has played,
// back to the hub with result type 5 (the challenge list). Touches are
// claimed only while the page is finished, and swallowed.
//
// Ownership: built from "Layer_ChallengeResultLayer_%s.uilx", a child of the
// result scene (tag 0); the scene is not owned. Main thread only.

#include "Battle/Scene/ResultLayer.h"
#include "engine/base/Variant.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

class ChallengeResultLayer : public ResultLayer {
public:
    static ChallengeResultLayer* create();
    bool init() override;

    void setupChallengeResultLayer(ResultScene* scene, int exp, int gold, int feat, const engine::VariantList& items);
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
};
