#pragma once
// Steps the actions of every node once per frame (the director calls
// update). It retains each action while it runs and releases it when it is
// done or removed; it does not retain nodes, which remove their actions
// when they die, but keeps a node alive while stepping its actions.
// Targets step in the order they first got an action, each target's
// actions in the order they were added. Actions added during an update
// first step in the next one.

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/AddressFilter.h"
#include "engine/base/Ref.h"

namespace engine {

class Action;
class Node;

class ActionManager : public Ref {
public:
    ActionManager() = default;
    ~ActionManager() override;

    // Starts the action on the target. An action already running is refused.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    // The first action with the tag.
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions;  // retained; null once removed
        std::size_t live = 0;
        bool paused = false;
        bool dead = false;
    };
    Entry* find(const Node* target) const;
    void unmap(const Node* target);
    void removeAt(Entry& entry, std::size_t index);
    void compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<const Node*, Entry*> _byTarget;
    AddressFilter _targets;  // in front of _byTarget
    // The action inside its step(): the entry's reference to it outlives a
    // removal until the step returns.
    Action* _stepping = nullptr;
    bool _steppingRemoved = false;
    bool _updating = false;
    bool _dirty = false;
};

}  // namespace engine
