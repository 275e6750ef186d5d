/*
 * Replaces the uniform pick of the random strategy with one weighted by the manager's table and
 * timeline, and reports each launch back to that timeline.
 */
#include "Battle/Units/StrategyRandomWeight.h"

#include <vector>

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/WeightTimeline.h"

StrategyRandomWeight* StrategyRandomWeight::create() { return engine::createAndInit<StrategyRandomWeight>(); }

int StrategyRandomWeight::computeBrainWeight(Brain* brain) {
    GameLayer* layer = gameLayer();
    if (!brain || !layer || !_aiManager) return 0;
    return _aiManager->computeBrainWeight(brain->getAnimalID(), layer->getBrainAliveCount(!sideIsMirror()));
}

void StrategyRandomWeight::tick(float dt) {
    // Skips StrategyRandom::tick on purpose, as that would launch a uniformly picked fighter as
    // well.
    StrategyBase::tick(dt);
    if (_state != STRATEGY_STATE_RUNNING || _launchCount >= _maxLaunchCount) return;
    std::vector<Brain*> weighted;
    std::vector<int> weights;
    for (Brain* brain : launchCandidates()) {
        const int weight = computeBrainWeight(brain);
        if (weight < 1) continue;
        // Both lists grow together, so the index picked from weights also fits weighted.
        weighted.push_back(brain);
        weights.push_back(weight);
    }
    const int picked = WeightTimeline::pickByWeight(weights);
    if (picked < 0) return;
    Brain* brain = weighted[static_cast<std::size_t>(picked)];
    if (!launch(brain)) return;
    // Reached only with a manager, because launchCandidates is empty without one.
    _aiManager->generateTimeLine(brain->getAnimalID());
    ++_launchCount;
}
