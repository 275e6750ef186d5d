#pragma once
// The connecting overlay ("System_Connect_%s.uilx", tag 9999): black at
// opacity 200; swallows every touch at fixed priority -1008 for as long as it
// is shown, so nothing below it can be pressed. No time limit of its own.
//
// Ownership: owned by the scene it is added to; the listener is retained by the
// layer and unregistered and released in the destructor.

#include "engine/scene/LayerColor.h"

namespace engine {
class EventListenerTouchOneByOne;
}

class NetConnectLayer : public engine::LayerColor {
public:
    static constexpr int kTouchPriority = -1008;

    static NetConnectLayer* create();
    ~NetConnectLayer() override;
    bool init() override;

    engine::EventListenerTouchOneByOne* getTouchListener() const { return _touchListener; }

private:
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
};
