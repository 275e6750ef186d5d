#pragma once
// Base of the listeners kept by the EventDispatcher. The dispatcher retains
// a registered listener until it is removed; the listener does not retain
// its node (the node removes its listeners when it is destroyed).

#include <cstddef>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, Keyboard };

    Type getType() const { return _type; }
    // A disabled listener is skipped by every dispatch.
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isPaused() const { return _paused; }
    bool isRegistered() const { return _registered; }
    // 0 for scene-graph listeners.
    int getFixedPriority() const { return _fixedPriority; }
    // The node of a scene-graph listener, else null.
    Node* getAssociatedNode() const { return _node; }
    // False when the listener has no callback that could ever be called.
    virtual bool checkAvailable() const = 0;

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;
    Type _type;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
    int _fixedPriority = 0;
    Node* _node = nullptr;
    unsigned long _registrationOrder = 0;
    // Position in the dispatcher's list, kNotListed when not in it.
    static constexpr std::size_t kNotListed = static_cast<std::size_t>(-1);
    std::size_t _slot = kNotListed;
};

}  // namespace engine
