#pragma once
// A touch listener that sees one touch at a time. Began answers whether the
// listener claims the touch; moved, ended and cancelled reach only listeners
// that claimed it. A swallowing listener that claims a touch hides it (and
// its later phases) from every listener after it.

#include <functional>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/Touch.h"

namespace engine {

class EventListenerTouchOneByOne : public EventListener {
public:
    using BeganCallback = std::function<bool(Touch*, Event*)>;
    using TouchCallback = std::function<void(Touch*, Event*)>;

    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Type::TouchOneByOne) {}
    bool init() { return true; }

    BeganCallback onTouchBegan;
    TouchCallback onTouchMoved;
    TouchCallback onTouchEnded;
    // When empty, a cancelled touch is delivered to onTouchEnded.
    TouchCallback onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

    // Ids of the touches this listener claimed and that have not ended.
    const std::vector<int>& getClaimedTouches() const { return _claimedTouches; }

private:
    friend class EventDispatcher;
    bool _swallowTouches = false;
    std::vector<int> _claimedTouches;
};

}  // namespace engine
