/*
 * Keeps registered listeners in one unordered, retained list and builds a sorted snapshot of it
 * for each dispatch. Removal has two stages: unregister clears the flag and the per-node index at
 * once, while compact takes the listener out of the list and releases it once no dispatch is
 * running. So the raw pointers in a snapshot outlast nested dispatches and removals made by
 * callbacks, and the loops check the registered flag before calling. Touch listeners also carry
 * the ids they claimed at Began, which decide who gets the later phases.
 */
#include "engine/scene/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Event.h"
#include "engine/scene/EventListener.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Touch.h"

namespace engine {

namespace {

// Registration is tested first because an unregistered listener's node may be gone. Fixed-priority
// listeners have no node to ask; scene-graph ones are also checked against the node's present
// state, not just the listener's own paused flag.
bool available(const EventListener* listener) {
    if (!listener->isRegistered() || !listener->isEnabled() || listener->isPaused() || !listener->checkAvailable())
        return false;
    if (listener->getFixedPriority() != 0) return true;
    Node* node = listener->getAssociatedNode();
    return node && node->isRunning() && !node->isPaused();
}

// Numbers nodes in drawing order; later numbers are drawn in front.
void numberInDrawOrder(Node* node, long& counter, std::unordered_map<const Node*, long>& order) {
    // Children with a negative z-order are numbered before their parent, the others after it. With
    // A at -1 and B at 0 under P, A gets 0, P gets 1 and B gets 2. The first loop stops at the
    // first child not below 0, so it relies on children sorted by z-order.
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children.at(i)->getLocalZOrder() < 0; ++i)
        numberInDrawOrder(children.at(i), counter, order);
    order[node] = counter++;
    for (; i < children.size(); ++i) numberInDrawOrder(children.at(i), counter, order);
}

void eraseClaim(int id, std::vector<int>& claims) {
    claims.erase(std::remove(claims.begin(), claims.end(), id), claims.end());
}

}  // namespace

EventDispatcher::~EventDispatcher() {
    for (EventListener* listener : _listeners) {
        listener->_registered = false;
        listener->release();
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    ENGINE_ASSERT(listener && node);
    if (!listener || !node) return;
    ENGINE_ASSERT(!listener->isRegistered());
    if (listener->isRegistered()) return;
    listener->_node = node;
    listener->_fixedPriority = 0;
    // Pause and resume calls reach only listeners already registered, so a new one takes the
    // node's state here.
    listener->_paused = !node->isRunning() || node->isPaused();
    listener->_registrationOrder = _nextRegistration++;
    listener->_registered = true;
    _byNode[node].push_back(listener);
    _nodesWithListeners.insert(node);
    list(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    ENGINE_ASSERT(listener && fixedPriority != 0);
    if (!listener || fixedPriority == 0) return;
    ENGINE_ASSERT(!listener->isRegistered());
    if (listener->isRegistered()) return;
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    listener->_registrationOrder = _nextRegistration++;
    listener->_registered = true;
    list(listener);
}

void EventDispatcher::list(EventListener* listener) {
    // Only a listener removed and not yet compacted away can still be listed.
    if (listener->_slot != EventListener::kNotListed) return;
    // One reference per stay in the list, however often the listener is removed and added again
    // meanwhile; compact gives it back.
    listener->retain();
    listener->_slot = _listeners.size();
    _listeners.push_back(listener);
}

// Leaves the listener in _listeners with its reference, so it may be called while that list or a
// dispatch snapshot is being walked. Callers run compact afterwards.
void EventDispatcher::unregister(EventListener* listener) {
    if (!listener->_registered) return;
    listener->_registered = false;
    _unregistered.push_back(listener);
    // Fixed-priority listeners were never entered in _byNode.
    if (listener->_fixedPriority != 0 || !listener->_node) return;
    auto it = _byNode.find(listener->_node);
    if (it == _byNode.end()) return;
    auto& owned = it->second;
    owned.erase(std::remove(owned.begin(), owned.end(), listener), owned.end());
    if (!owned.empty()) return;
    _byNode.erase(it);
    if (_nodesWithListeners.noteErase(_byNode.size())) _nodesWithListeners.rebuild(_byNode);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->isRegistered()) return;
    unregister(listener);
    // Without this, a listener registered again later would still receive moves and ends of
    // touches claimed in its earlier registration.
    if (listener->getType() == EventListener::Type::TouchOneByOne)
        static_cast<EventListenerTouchOneByOne*>(listener)->_claimedTouches.clear();
    compact();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // The filter sits in front of the map: a "no" from it skips the lookup, which is the common
    // gain when walking a large subtree with few listeners.
    auto it = _nodesWithListeners.mayContain(node) ? _byNode.find(node) : _byNode.end();
    if (it != _byNode.end()) {
        // A copy, because unregister erases from this very vector and drops the map entry once it
        // is empty.
        const std::vector<EventListener*> owned = it->second;
        for (EventListener* listener : owned) unregister(listener);
    }
    if (recursive)
        for (Node* child : node->getChildren()) removeEventListenersForTarget(child, true);
    compact();
}

void EventDispatcher::removeAllEventListeners() {
    for (EventListener* listener : _listeners) unregister(listener);
    compact();
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    auto it = _nodesWithListeners.mayContain(node) ? _byNode.find(node) : _byNode.end();
    if (it != _byNode.end())
        for (EventListener* listener : it->second) listener->_paused = true;
    if (recursive)
        for (Node* child : node->getChildren()) pauseEventListenersForTarget(child, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    auto it = _nodesWithListeners.mayContain(node) ? _byNode.find(node) : _byNode.end();
    if (it != _byNode.end())
        for (EventListener* listener : it->second) listener->_paused = false;
    if (recursive)
        for (Node* child : node->getChildren()) resumeEventListenersForTarget(child, true);
}

// Listeners removed during a dispatch may still be listed, so the size of the list would count too
// many.
std::size_t EventDispatcher::getListenerCount() const {
    return static_cast<std::size_t>(
        std::count_if(_listeners.begin(), _listeners.end(), [](const EventListener* l) { return l->isRegistered(); }));
}

void EventDispatcher::compact() {
    if (_dispatching > 0 || _unregistered.empty()) return;
    // The list is in no order, so each listener removed takes the last one's
    // place: removing many (a whole list of cells) costs what they are.
    std::vector<EventListener*> gone;
    // Taken into a local list so that removals triggered by the releases below start a fresh one.
    gone.swap(_unregistered);
    for (EventListener*& listener : gone) {
        // A listener removed, added and removed again during one dispatch appears here twice. The
        // first entry takes it out and sets kNotListed, so the second is nulled and the reference
        // is dropped once.
        const std::size_t slot = listener->_slot;
        if (listener->isRegistered() || slot == EventListener::kNotListed) {
            listener = nullptr;  // registered again, or already taken out
            continue;
        }
        // From A, B, C, D, taking out B moves D to slot 1 and leaves A, D, C. When the listener is
        // itself the last, it is written onto itself and popped, which is why its slot is cleared
        // only afterwards.
        EventListener* last = _listeners.back();
        _listeners[slot] = last;
        last->_slot = slot;
        _listeners.pop_back();
        listener->_slot = EventListener::kNotListed;
    }
    // Released after the loop, since a duplicate entry above still reads the listener's slot.
    for (EventListener* listener : gone)
        if (listener) listener->release();
}

void EventDispatcher::orderedListeners(int type, std::vector<Ordered>& out) {
    out.clear();
    std::unordered_map<const Node*, long> drawOrder;
    bool numbered = false;
    for (EventListener* listener : _listeners) {
        if (static_cast<int>(listener->getType()) != type || !listener->isRegistered()) continue;
        if (listener->_fixedPriority != 0) {
            out.push_back({listener, 0});
            continue;
        }
        // The scene is numbered at most once per call, and not at all when no scene-graph listener
        // has this type.
        if (!numbered) {
            numbered = true;
            long counter = 0;
            if (Scene* scene = Director::getInstance()->getRunningScene()) numberInDrawOrder(scene, counter, drawOrder);
        }
        auto it = drawOrder.find(listener->_node);
        // A node outside the running scene's tree has no number, so its listener is left out of
        // the dispatch.
        if (it != drawOrder.end()) out.push_back({listener, it->second});
    }
    // Negative fixed, then scene graph front to back, then positive fixed.
    std::stable_sort(out.begin(), out.end(), [](const Ordered& x, const Ordered& y) {
        int px = x.listener->_fixedPriority;
        int py = y.listener->_fixedPriority;
        // Priorities -2, 0 and 3 fall in groups 0, 1 and 2. With two scene nodes numbered 4 and 7,
        // the result is -2, node 7, node 4, then 3.
        int bx = px < 0 ? 0 : (px == 0 ? 1 : 2);
        int by = py < 0 ? 0 : (py == 0 ? 1 : 2);
        if (bx != by) return bx < by;
        if (bx == 1) {
            if (x.order != y.order) return x.order > y.order;
        } else if (px != py) {
            return px < py;
        }
        // Also settles several listeners on one node, which share a drawing number.
        return x.listener->_registrationOrder < y.listener->_registrationOrder;
    });
}

void EventDispatcher::dispatchTouch(TouchPhase phase, Touch* touch) {
    if (!_enabled || !touch) return;
    RefPtr<Touch> touchGuard(touch);
    std::vector<Ordered> listeners;
    orderedListeners(static_cast<int>(EventListener::Type::TouchOneByOne), listeners);
    ++_dispatching;
    for (const Ordered& entry : listeners) {
        // An unregistered listener's node may already be gone.
        if (!entry.listener->isRegistered()) continue;
        // The callback may remove the listener or its node; the guards keep both alive until this
        // turn of the loop ends.
        RefPtr<EventListener> listenerGuard(entry.listener);
        auto* listener = static_cast<EventListenerTouchOneByOne*>(entry.listener);
        RefPtr<Node> nodeGuard(listener->_node);
        Event event(Event::Type::Touch);
        event.setCurrentTarget(listener->_node);
        const int id = touch->getID();
        if (phase == TouchPhase::Began) {
            if (!available(listener)) continue;
            bool claimed = listener->onTouchBegan(touch, &event);
            // A listener that removed itself inside onTouchBegan gets no claim, even if it
            // returned true.
            if (claimed && listener->isRegistered()) {
                listener->_claimedTouches.push_back(id);
                // Listeners further on are not asked, so they hold no claim and the later phases
                // pass them by as well.
                if (listener->isSwallowTouches()) break;
            }
            if (event.isStopped()) break;
            continue;
        }
        auto& claims = listener->_claimedTouches;
        if (std::find(claims.begin(), claims.end(), id) == claims.end()) continue;
        const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
        if (!available(listener)) {
            // The claim goes even though no callback is made; a leftover id would match a later
            // touch that reuses it.
            if (ends) eraseClaim(id, claims);
            continue;
        }
        // Dropped before the callback, which therefore no longer finds the touch among the claimed
        // ones.
        if (ends) eraseClaim(id, claims);
        if (phase == TouchPhase::Moved) {
            if (listener->onTouchMoved) listener->onTouchMoved(touch, &event);
        } else if (phase == TouchPhase::Cancelled && listener->onTouchCancelled) {
            listener->onTouchCancelled(touch, &event);
        } else if (listener->onTouchEnded) {
            listener->onTouchEnded(touch, &event);
        }
        if (listener->isSwallowTouches() || event.isStopped()) break;
    }
    --_dispatching;
    compact();
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed) {
    if (!_enabled) return;
    std::vector<Ordered> listeners;
    orderedListeners(static_cast<int>(EventListener::Type::Keyboard), listeners);
    ++_dispatching;
    // One event serves all listeners of this key, so the current target is set anew for each.
    Event event(Event::Type::Keyboard);
    for (const Ordered& entry : listeners) {
        auto* listener = static_cast<EventListenerKeyboard*>(entry.listener);
        if (!available(listener)) continue;
        RefPtr<EventListener> listenerGuard(listener);
        RefPtr<Node> nodeGuard(listener->getAssociatedNode());
        event.setCurrentTarget(listener->getAssociatedNode());
        // available accepts a listener with either callback set, so the one chosen here can be
        // empty.
        const auto& callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (callback) callback(code, &event);
        if (event.isStopped()) break;
    }
    --_dispatching;
    compact();
}

}  // namespace engine
