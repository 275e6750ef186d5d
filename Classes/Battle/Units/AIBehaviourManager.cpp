/*
 * Runs a side's strategies one after another, choosing each by weighted chance. registerStrategy
 * fills the list; tick then either advances the current strategy or has generateRunningStrategy
 * draw one, whose index selectCurrentStrategy turns into the current pointer. That pointer is
 * borrowed from the list, so it is cleared before the list is emptied. Weights of single animals
 * are left to the timeline, which is handed the weight table on each call.
 */
#include "Battle/Units/AIBehaviourManager.h"

#include <vector>

#include "Battle/Units/GameFactory.h"
#include "Battle/Units/StrategyBase.h"
#include "Core/DataManager.h"
#include "engine/base/Log.h"

AIBehaviourManager* AIBehaviourManager::create() { return engine::createAndInit<AIBehaviourManager>(); }

AIBehaviourManager::AIBehaviourManager() : _timeline(kWeightTable) {}

void AIBehaviourManager::registerStrategy(const engine::VariantList& strategies) {
    // A later area's group replaces the earlier one's strategies.
    _currentStrategy = nullptr;
    _strategies.clear();
    // A new group that also ends up empty gets its own warning.
    _emptyLogged = false;
    const engine::VariantMap& table = DataManager::getInstance()->getDictionaryByFileName(kStrategyTable);
    for (const engine::Variant& entry : strategies) {
        const std::string name = entry.at("StrategyName").asString();
        const engine::Variant& row = engine::lookup(table, name);
        if (!row.isMap()) {
            ENGINE_WARN("side AI: no strategy \"%s\" in %s; skipped", name.c_str(), kStrategyTable);
            continue;
        }
        const std::string className = row.at("StrategyClassName").asString();
        // The cast gives null both when nothing was created and when the object is of another
        // class, so one test covers both cases.
        auto* strategy = dynamic_cast<StrategyBase*>(GameFactory::CreateClass(className));
        if (!strategy) {
            ENGINE_WARN("side AI: strategy \"%s\" names no strategy class (\"%s\"); skipped", name.c_str(),
                        className.c_str());
            continue;
        }
        strategy->setupWithDesc(row.asMap());
        strategy->setupGroupInfo(entry.asMap());
        strategy->setAiManager(this);
        _strategies.pushBack(strategy);
    }
}

void AIBehaviourManager::resetManager() {
    for (StrategyBase* strategy : _strategies) strategy->resetStrategy();
    _currentStrategy = nullptr;
    _timeline.clear();
}

void AIBehaviourManager::tick(float dt) {
    if (_strategies.empty()) {
        if (!_emptyLogged)
            ENGINE_WARN("side AI (%s side): no strategy registered; it takes no step", _isMirror ? "mirror" : "normal");
        _emptyLogged = true;
        return;
    }
    // Ageing stands before the branches, so it happens once a step whether a strategy runs or a
    // new one is drawn.
    _timeline.age(DataManager::getInstance()->getArrayByFileName(kWeightTable));
    if (_currentStrategy) {
        _currentStrategy->tick(dt);
        // The step ends here even when the strategy has just finished. The next one is drawn on
        // the following tick and gets its own first tick one step after that.
        if (_currentStrategy->getCurrentStrategyState() == STRATEGY_STATE_DONE) {
            _currentStrategy->resetStrategy();
            _currentStrategy = nullptr;
        }
        return;
    }
    generateRunningStrategy();
}

void AIBehaviourManager::generateTimeLine(int animalID) {
    _timeline.generate(DataManager::getInstance()->getArrayByFileName(kWeightTable), animalID);
}

int AIBehaviourManager::getTimeLineWeight(int animalID) {
    return _timeline.weightFor(DataManager::getInstance()->getArrayByFileName(kWeightTable), animalID);
}

int AIBehaviourManager::computeBrainWeight(int animalID, int aliveOpponents) {
    return _timeline.brainWeight(DataManager::getInstance()->getArrayByFileName(kWeightTable), animalID,
                                 aliveOpponents);
}

// A bad index leaves no strategy current, so the next tick draws again. A good one is reset before
// use, so it does not carry on from an earlier run.
void AIBehaviourManager::selectCurrentStrategy(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _strategies.size()) {
        ENGINE_WARN("side AI: no strategy %d of %zu to select", index, _strategies.size());
        _currentStrategy = nullptr;
        return;
    }
    _currentStrategy = _strategies.at(static_cast<std::size_t>(index));
    _currentStrategy->resetStrategy();
}

void AIBehaviourManager::generateRunningStrategy() {
    // The two lists run in parallel and hold only the available strategies, so a pick has to be
    // mapped back to its place in _strategies. If strategies 0 and 2 are available with weights 10
    // and 30, a pick of 1 selects strategy 2.
    std::vector<int> indices;
    std::vector<int> weights;
    for (std::size_t i = 0; i < _strategies.size(); ++i) {
        StrategyBase* strategy = _strategies.at(i);
        if (!strategy->isStrategyAvaliable()) continue;
        indices.push_back(static_cast<int>(i));
        weights.push_back(strategy->getStrategyWeight());
    }
    const int picked = WeightTimeline::pickByWeight(weights);
    // Index 0 exists when tick is the caller, as it returns early on an empty list; a direct call
    // with no strategies ends in the warning of selectCurrentStrategy.
    selectCurrentStrategy(picked < 0 ? 0 : indices[static_cast<std::size_t>(picked)]);
}
