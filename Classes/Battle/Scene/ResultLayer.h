#pragma once
// The holder base of result pages whose mode resets on leaving (the
// challenge page): the page is child 0, a swallowing touch listener keeps
// touches from what lies below, and pause and resume run the exit and enter
// hooks once each.
//
// Ownership: a child of the result scene; the scene and the page are not
// owned (the page is a child). The listener is removed with the holder.
// Main thread only.

#include <functional>

#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class BaseResult;
class ResultScene;

class ResultLayer : public engine::Layer {
public:
    static ResultLayer* create();
    ~ResultLayer() override;
    bool init() override;

    virtual void setupWithScene(ResultScene* scene);
    virtual void pauseLayer();
    virtual void resumeLayer();
    bool isPaused() const { return _paused; }

    BaseResult* getPage() const { return _page; }
    ResultScene* getResultScene() const { return _scene; }

protected:
    // What the holder does with the touches its listener swallows.
    void setTouchHandlers(std::function<bool(engine::Touch*, engine::Event*)> began,
                          std::function<void(engine::Touch*, engine::Event*)> ended);

    bool _paused = false;
    BaseResult* _page = nullptr;
    ResultScene* _scene = nullptr;

private:
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // retained
};
