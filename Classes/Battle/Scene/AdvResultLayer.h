#pragma once
// The holder of the adventure result page (child 0). Once the page has
// opened every chest a tap leaves: the OK sound, the hint hidden, the
// adventure record reset and the page's exit; when the exit has played the
// scene hands back to the hub (ResultScene::friendEnd). Touches are claimed
// only while the page is finished, and swallowed.
//
// Ownership: built from "Layer_AdvResultLayer_%s.uilx" with the result scene
// as owner, a child of the scene (tag 0); the scene is not owned. The touch
// listener is registered on the first entry and removed with the holder.
// Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class BaseResult;
class ResultScene;

class AdvResultLayer : public engine::Layer {
public:
    static AdvResultLayer* create();
    ~AdvResultLayer() override;

    void setupWithScene(ResultScene* scene, int exp, int gold, int perfectGold, int facebookGold, int feat, int star,
                        const engine::VariantList& items);

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    BaseResult* getPage() const { return _page; }
    ResultScene* getResultScene() const { return _scene; }

private:
    ResultScene* _scene = nullptr;
    BaseResult* _page = nullptr;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // retained
};
