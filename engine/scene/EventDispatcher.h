#pragma once
// Delivers touches and keys to listeners. Order: fixed priorities below 0
// (ascending), then scene-graph listeners (the front-most drawn node first),
// then fixed priorities above 0 (ascending); equal fixed priorities keep
// registration order. A scene-graph listener gets nothing while its node is
// not running or is paused. The dispatcher retains registered listeners.
// Listeners added during a dispatch are first asked by the next one;
// listeners removed during a dispatch are not called again.

#include <unordered_map>
#include <vector>

#include "engine/base/AddressFilter.h"
#include "engine/base/Ref.h"
#include "engine/scene/KeyCode.h"

namespace engine {

class EventListener;
class EventListenerTouchOneByOne;
class Node;
class Touch;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

class EventDispatcher : public Ref {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    // The node must not be null. The listener is paused while the node is
    // paused or not running.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is reserved for scene-graph listeners and is refused.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    // A disabled dispatcher delivers nothing.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchTouch(TouchPhase phase, Touch* touch);
    void dispatchKey(KeyCode code, bool pressed);

    std::size_t getListenerCount() const;

private:
    struct Ordered {
        EventListener* listener;
        long order;
    };
    void orderedListeners(int type, std::vector<Ordered>& out);
    void list(EventListener* listener);
    void unregister(EventListener* listener);
    void compact();

    // In no particular order: dispatch sorts by priority, drawing order and
    // registration.
    std::vector<EventListener*> _listeners;  // retained
    // The registered scene-graph listeners of each node, so that pausing or
    // removing a subtree costs what the subtree owns.
    std::unordered_map<const Node*, std::vector<EventListener*>> _byNode;
    AddressFilter _nodesWithListeners;          // in front of _byNode
    std::vector<EventListener*> _unregistered;  // since the last compaction; may still be listed
    unsigned long _nextRegistration = 0;
    int _dispatching = 0;
    bool _enabled = true;
};

}  // namespace engine
