#pragma once
// The event handed to listener callbacks. It lives only for one dispatch;
// stopPropagation keeps it from later listeners.

namespace engine {

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard };

    explicit Event(Type type) : _type(type) {}

    Type getType() const { return _type; }
    void stopPropagation() { _stopped = true; }
    bool isStopped() const { return _stopped; }
    // The node of the listener being called, null for fixed-priority ones.
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* node) { _currentTarget = node; }

private:
    Type _type;
    bool _stopped = false;
    Node* _currentTarget = nullptr;
};

}  // namespace engine
