#pragma once
// The help overlay (tag 103 on the hub): a full-screen layout chosen by a
// help key. Its touch listener runs at a fixed priority ahead of every page
// and dialog and swallows each touch; the first touch released removes the
// overlay through the hub.
//
// Ownership: the hub owns the overlay as its child; the scene pointer is not
// owned. The listener is registered from construction and while the overlay
// is on a scene, and retained by the overlay. Main thread only.

#include "engine/scene/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
}
class UIScene;

class HelpLayer : public engine::Layer {
public:
    static constexpr int kTouchPriority = -1002;

    static HelpLayer* create();
    ~HelpLayer() override;
    bool init() override;
    // Off the scene the overlay hears nothing: a removed overlay that is
    // still referenced must not swallow touches.
    void onEnter() override;
    void onExit() override;

    UIScene* getUIScene() const { return _scene; }
    void setUIScene(UIScene* scene) { _scene = scene; }

private:
    UIScene* _scene = nullptr;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
};
