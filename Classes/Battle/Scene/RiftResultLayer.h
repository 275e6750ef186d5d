#pragma once
// The holder of the rift page after a won rift fight: a short page with the
// fight's stars and stage gold. Once the page has opened every chest a tap
// leaves: the OK sound, the hint hidden, the rift record reset and the
// page's exit; when the exit has played, back to the hub with result type 3
// (the rift page). Touches are claimed only while the page is finished, and
// swallowed.
//
// Ownership: built from "Layer_RiftResultLayer_%s.uilx", a child of the
// result scene (tag 0); the scene is not owned. The touch listener is
// removed with the holder. Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class BaseResult;
class ResultScene;

class RiftResultLayer : public engine::Layer {
public:
    static RiftResultLayer* create();
    ~RiftResultLayer() override;

    virtual ResultScene* getResultScene() const { return _scene; }
    virtual void setResultScene(ResultScene* scene) { _scene = scene; }

    void setupWithScene(ResultScene* scene, int star, int gold, const engine::VariantList& items);
    void pauseLayer();
    void resumeLayer();
    bool isPaused() const { return _paused; }
    int getStar() const { return _star; }
    BaseResult* getPage() const { return _page; }

    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

private:
    bool _paused = false;
    int _star = 0;
    BaseResult* _page = nullptr;
    ResultScene* _scene = nullptr;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // retained
};
