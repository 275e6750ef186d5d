#pragma once
// Steps the actions of every node once per frame (the director calls
// update). It retains each action while it runs and releases it when it is
// done or removed; it does not retain nodes, which remove their actions
// when they die, but keeps a node alive while stepping its actions.
// Targets step in the order they first got an action, each target's
// actions in the order they were added. Actions added during an update
// first step in the next one.

#include <cstdint>
#include <deque>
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
    // A target's actions in the order added, retained; null once removed.
    // The first ones sit in place: most targets run one or two, and a step
    // then reads one block for the target and its actions.
    struct Entry {
        static constexpr std::size_t kInPlace = 2;
        Node* target = nullptr;
        std::uint32_t count = 0;  // slots, removed ones included
        std::uint32_t live = 0;
        bool paused = false;
        bool dead = false;
        Action* inPlace[kInPlace] = {};
        std::vector<Action*> more;

        Action*& slot(std::size_t index) { return index < kInPlace ? inPlace[index] : more[index - kInPlace]; }
        Action* slot(std::size_t index) const { return index < kInPlace ? inPlace[index] : more[index - kInPlace]; }
        void append(Action* action);
        // Empty for the next target, keeping the buffer of `more`.
        void reset();
        // Closes the gaps of removed actions, keeping the order.
        void dropRemoved();
    };
    Entry* find(const Node* target) const;
    void map(const Node* target, Entry* entry);
    void unmap(const Node* target);
    void removeAt(Entry& entry, std::size_t index);
    // Unmaps the entry and removes all its actions.
    void clear(Entry& entry);
    void compact();

    // Entries live in a pool, so they keep their address while actions are
    // added; _order holds the live ones in stepping order, _free the
    // finished ones for reuse.
    std::deque<Entry> _pool;
    std::vector<Entry*> _order;
    std::vector<Entry*> _free;
    using TargetMap = std::unordered_map<const Node*, Entry*>;
    TargetMap _byTarget;
    // Nodes of erased targets, for the next targets: no allocation each.
    std::vector<TargetMap::node_type> _spareNodes;
    AddressFilter _targets;  // in front of _byTarget
    // The action inside its step(): the entry's reference to it outlives a
    // removal until the step returns.
    Action* _stepping = nullptr;
    bool _steppingRemoved = false;
    // Update and removal loops under way. Releasing an action may destroy a
    // node and remove its actions from inside such a loop; compaction waits
    // for the outermost, so no slot moves and no entry is reused under one.
    std::uint32_t _busy = 0;
    bool _dirty = false;
};

}  // namespace engine
