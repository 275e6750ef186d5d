/*
 * Keeps one pooled entry per target, holding the slots of its actions, and steps the entries in
 * order. A removal only nulls the slot and marks the manager dirty; compact() later closes the
 * gaps and recycles finished entries, once the outermost loop has brought _busy back to zero.
 * Lookups by node pass the address filter and then the map, while update() walks _order directly.
 */
#include "engine/scene/ActionManager.h"

#include <algorithm>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

// Appends after all slots, removed ones included, so an index in use by a running loop keeps its
// meaning. With two places in the entry, the third action lands in more[0].
void ActionManager::Entry::append(Action* action) {
    if (count < kInPlace)
        inPlace[count] = action;
    else
        more.push_back(action);
    ++count;
}

void ActionManager::Entry::reset() {
    target = nullptr;
    count = live = 0;
    paused = dead = false;
    std::fill(std::begin(inPlace), std::end(inPlace), nullptr);
    more.clear();
}

// Moves live actions forward in place; kept never passes i, so no unread slot is overwritten.
// Slots {null, A, null} become count 1 with A in inPlace[0], inPlace[1] nulled and `more` empty;
// {A, null, B, null, C} become A, B in place and C in more[0].
void ActionManager::Entry::dropRemoved() {
    if (live == count) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i)
        if (Action* action = slot(i)) slot(kept++) = action;
    for (std::size_t i = kept; i < kInPlace && i < count; ++i) inPlace[i] = nullptr;
    more.resize(kept > kInPlace ? kept - kInPlace : 0);
    count = static_cast<std::uint32_t>(kept);
}

ActionManager::Entry* ActionManager::find(const Node* target) const {
    if (!_targets.mayContain(target)) return nullptr;
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::map(const Node* target, Entry* entry) {
    if (_spareNodes.empty()) {
        _byTarget.emplace(target, entry);
    } else {
        // An extracted map node may have its key changed, which lets it go back in for another
        // target.
        auto node = std::move(_spareNodes.back());
        _spareNodes.pop_back();
        node.key() = target;
        node.mapped() = entry;
        _byTarget.insert(std::move(node));
    }
    _targets.insert(target);
}

void ActionManager::unmap(const Node* target) {
    auto node = _byTarget.extract(target);
    if (!node) return;
    // Bounded: a battle's targets come and go some dozens at a time.
    constexpr std::size_t kMaxSpareNodes = 256;
    if (_spareNodes.size() < kMaxSpareNodes) _spareNodes.push_back(std::move(node));
    if (_targets.noteErase(_byTarget.size())) _targets.rebuild(_byTarget);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    ENGINE_ASSERT(action && target);
    if (!action || !target) return;
    // A running action has a target; running it twice would corrupt it.
    ENGINE_ASSERT(action->getTarget() == nullptr);
    if (action->getTarget()) return;
    Entry* entry = find(target);
    if (!entry) {
        if (_free.empty()) {
            entry = &_pool.emplace_back();
        } else {
            entry = _free.back();
            _free.pop_back();
        }
        _order.push_back(entry);
        entry->target = target;
        // Only a new entry takes the argument. A target that is still mapped keeps its own paused
        // state, even if its actions have all been removed since.
        entry->paused = paused;
        map(target, entry);
    }
    // Retained, stored and counted before the start, so the entry is consistent when the action's
    // own startWithTarget code runs.
    action->retain();
    entry->append(action);
    ++entry->live;
    action->startWithTarget(target);
}

void ActionManager::removeAt(Entry& entry, std::size_t index) {
    Action*& slot = entry.slot(index);
    Action* action = slot;
    if (!action) return;
    // Emptied before stop(), so a removal made from inside it skips this slot instead of releasing
    // twice. The slot reference is not used after that call, which may add actions and move the
    // buffer of `more`.
    slot = nullptr;
    --entry.live;
    _dirty = true;
    action->stop();
    // Once: run again and removed again within its step, it drops that reference.
    if (action == _stepping && !_steppingRemoved)
        _steppingRemoved = true;
    else
        action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    Entry* entry = find(action->getOriginalTarget());
    if (!entry) return;
    for (std::size_t i = 0; i < entry->count; ++i) {
        if (entry->slot(i) == action) {
            removeAt(*entry, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->count; ++i) {
        if (entry->slot(i) && entry->slot(i)->getTag() == tag) {
            removeAt(*entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // Releasing an action can destroy a node, whose own removals must not compact this entry
    // during the loop.
    ++_busy;
    for (std::size_t i = 0; i < entry->count; ++i)
        if (entry->slot(i) && entry->slot(i)->getTag() == tag) removeAt(*entry, i);
    // The gaps stay until a later update or bulk removal compacts.
    --_busy;
}

void ActionManager::clear(Entry& entry) {
    // Unmapped first: a stop() that adds actions to this node gets a new entry.
    unmap(entry.target);
    // Stops an update() that is inside this entry and keeps removeAllActions from clearing it
    // twice.
    entry.dead = true;
    for (std::size_t i = 0; i < entry.count; ++i) removeAt(entry, i);
    // Needed for an entry whose slots are all empty already: removeAt then returns early, and
    // compact() would skip the dead entry if nothing else had marked the manager dirty.
    _dirty = true;
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    ++_busy;
    clear(*entry);
    if (--_busy == 0) compact();
}

void ActionManager::removeAllActions() {
    // By entry, not by node: a released action may destroy a later target.
    ++_busy;
    // Entries that a stop() adds meanwhile lie past this count and are not cleared.
    const std::size_t entryCount = _order.size();
    for (std::size_t i = 0; i < entryCount; ++i)
        if (!_order[i]->dead) clear(*_order[i]);
    if (--_busy == 0) compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (std::size_t i = 0; i < entry->count; ++i)
        if (Action* action = entry->slot(i); action && action->getTag() == tag) return action;
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    Entry* entry = find(target);
    return entry ? entry->live : 0;
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Entry* entry = find(target)) entry->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    Entry* entry = find(target);
    return entry && entry->paused;
}

void ActionManager::update(float dt) {
    ++_busy;
    const std::size_t entryCount = _order.size();
    for (std::size_t i = 0; i < entryCount; ++i) {
        Entry* entry = _order[i];
        if (entry->dead || entry->paused || entry->live == 0) continue;
        // The node may remove itself with clean-up inside a step.
        RefPtr<Node> keepNode(entry->target);
        // Slots that this target's own steps append lie past this count. A step that pauses the
        // target ends the loop too, leaving its remaining actions for an update after it is
        // resumed.
        const std::size_t actionCount = entry->count;
        for (std::size_t j = 0; j < actionCount && !entry->dead && !entry->paused; ++j) {
            Action* action = entry->slot(j);
            if (!action) continue;
            _stepping = action;
            action->step(dt);
            _stepping = nullptr;
            // The step removed its own action: removeAt has stopped it and left the entry's
            // reference to be dropped here. That release may free the action, so isDone() must not
            // be asked afterwards.
            if (_steppingRemoved) {
                _steppingRemoved = false;
                action->release();
                continue;
            }
            if (!entry->dead && action->isDone()) removeAt(*entry, j);
        }
    }
    if (--_busy == 0) compact();
}

void ActionManager::compact() {
    if (!_dirty) return;
    _dirty = false;
    std::size_t kept = 0;
    for (Entry* entry : _order) {
        entry->dropRemoved();
        // An entry that ran empty without clear() is still mapped and must be unmapped before
        // reuse. A dead one is already unmapped, and its node may have a newer entry by now, which
        // unmapping again would lose.
        if (entry->live == 0 && !entry->dead) {
            unmap(entry->target);
            entry->dead = true;
        }
        if (entry->dead) {
            // Emptied by clear(), which never runs beside a compaction.
            ENGINE_ASSERT(entry->count == 0);
            entry->reset();
            _free.push_back(entry);
            continue;
        }
        // Packs the survivors forward in stepping order: with the middle one of three finished,
        // the third moves to index 1 and the list shrinks to two.
        _order[kept++] = entry;
    }
    _order.resize(kept);
}

}  // namespace engine
