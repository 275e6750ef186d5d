#include "engine/scene/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() { removeAllActions(); }

ActionManager::Entry* ActionManager::find(const Node* target) const {
    if (!_targets.mayContain(target)) return nullptr;
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::unmap(const Node* target) {
    if (_byTarget.erase(target) > 0 && _targets.noteErase(_byTarget.size())) _targets.rebuild(_byTarget);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    ENGINE_ASSERT(action && target);
    if (!action || !target) return;
    // A running action has a target; running it twice would corrupt it.
    ENGINE_ASSERT(action->getTarget() == nullptr);
    if (action->getTarget()) return;
    Entry* entry = find(target);
    if (!entry) {
        _entries.push_back(std::make_unique<Entry>());
        entry = _entries.back().get();
        entry->target = target;
        entry->paused = paused;
        _byTarget.emplace(target, entry);
        _targets.insert(target);
    }
    action->retain();
    entry->actions.push_back(action);
    ++entry->live;
    action->startWithTarget(target);
}

void ActionManager::removeAt(Entry& entry, std::size_t index) {
    Action* action = entry.actions[index];
    if (!action) return;
    entry.actions[index] = nullptr;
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
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] == action) {
            removeAt(*entry, i);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) {
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) {
            removeAt(*entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    for (std::size_t i = 0; i < entry->actions.size(); ++i)
        if (entry->actions[i] && entry->actions[i]->getTag() == tag) removeAt(*entry, i);
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = find(target);
    if (!entry) return;
    // Unmapped first: a stop() that adds actions to this node gets a new entry.
    unmap(target);
    entry->dead = true;
    for (std::size_t i = 0; i < entry->actions.size(); ++i) removeAt(*entry, i);
    _dirty = true;
    if (!_updating) compact();
}

void ActionManager::removeAllActions() {
    std::vector<Node*> targets;
    for (const auto& entry : _entries)
        if (!entry->dead) targets.push_back(entry->target);
    for (Node* target : targets) removeAllActionsFromTarget(target);
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    Entry* entry = find(target);
    if (!entry) return nullptr;
    for (Action* action : entry->actions)
        if (action && action->getTag() == tag) return action;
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
    _updating = true;
    const std::size_t entryCount = _entries.size();
    for (std::size_t i = 0; i < entryCount; ++i) {
        Entry* entry = _entries[i].get();
        if (entry->dead || entry->paused || entry->live == 0) continue;
        // The node may remove itself with clean-up inside a step.
        RefPtr<Node> keepNode(entry->target);
        const std::size_t actionCount = entry->actions.size();
        for (std::size_t j = 0; j < actionCount && !entry->dead && !entry->paused; ++j) {
            Action* action = entry->actions[j];
            if (!action) continue;
            _stepping = action;
            action->step(dt);
            _stepping = nullptr;
            if (_steppingRemoved) {
                _steppingRemoved = false;
                action->release();
                continue;
            }
            if (!entry->dead && action->isDone()) removeAt(*entry, j);
        }
    }
    _updating = false;
    compact();
}

void ActionManager::compact() {
    if (!_dirty) return;
    _dirty = false;
    for (auto& entry : _entries) {
        auto& actions = entry->actions;
        actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
        if (entry->live == 0 && !entry->dead) {
            unmap(entry->target);
            entry->dead = true;
        }
    }
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](const auto& e) { return e->dead; }),
                   _entries.end());
}

}  // namespace engine
