/*
 * Launches fighters of one side at random while the base state machine says running. The same
 * affordability scan answers both whether the strategy can be drawn and whether its wait may end.
 * Each running step then gathers the candidates afresh, picks one and switches on its trigger.
 * Without a manager or game layer the scans find nobody.
 */
#include "Battle/Units/StrategyRandom.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/AIBehaviourManager.h"
#include "Battle/Units/BehaviourTrigger.h"
#include "Battle/Units/Brain.h"
#include "Core/RandomSource.h"
#include "engine/base/Log.h"

namespace {

constexpr int kPositionCount = 5;

}  // namespace

StrategyRandom* StrategyRandom::create() { return engine::createAndInit<StrategyRandom>(); }

// The base call comes last and resets through the virtual resetStrategy, so _launchCount is
// cleared here too.
void StrategyRandom::setupWithDesc(const engine::VariantMap& row) {
    _maxLaunchCount = engine::lookup(row, "MaxLaunchCount").asInt();
    StrategyBase::setupWithDesc(row);
}

void StrategyRandom::resetStrategy() {
    StrategyBase::resetStrategy();
    _launchCount = 0;
}

GameLayer* StrategyRandom::gameLayer() const { return _aiManager ? _aiManager->getGameLayer() : nullptr; }

bool StrategyRandom::sideIsMirror() const { return _aiManager && _aiManager->getIsMirror(); }

// Full rage is not tested here, while launchCandidates accepts it: a fighter with rage alone does
// not end the wait but can be launched once the run has begun.
bool StrategyRandom::someoneAffordable(bool mustBeIdle) const {
    GameLayer* layer = gameLayer();
    if (!layer) return false;
    const bool mirror = sideIsMirror();
    const float points = layer->getActionPoint(mirror);
    for (int position = 0; position < kPositionCount; ++position) {
        Brain* brain = layer->findBrainByPosID(position, mirror);
        if (!brain) continue;
        // A fighter of flexible cost acts on any points; it also holds its
        // side's turn open, so leaving it out would never end that turn.
        if (static_cast<float>(brain->getActionPointCost()) > points && !brain->isActionPointEnough()) continue;
        if (!mustBeIdle || brain->getCurrentBrainState() == BRAIN_STATE_IDLE) return true;
    }
    return false;
}

bool StrategyRandom::isStrategyAvaliable() { return someoneAffordable(false); }

bool StrategyRandom::isReady() { return someoneAffordable(true); }

std::vector<Brain*> StrategyRandom::launchCandidates() const {
    std::vector<Brain*> candidates;
    GameLayer* layer = gameLayer();
    if (!layer) return candidates;
    const bool mirror = sideIsMirror();
    for (int position = 0; position < kPositionCount; ++position) {
        Brain* brain = layer->findBrainByPosID(position, mirror);
        if (!brain || brain->getCurrentBrainState() != BRAIN_STATE_IDLE) continue;
        if (brain->isActionPointEnough() || brain->isRagePointEnough()) candidates.push_back(brain);
    }
    return candidates;
}

bool StrategyRandom::launch(Brain* brain) {
    BehaviourTrigger* trigger = brain->getBehaviourTrigger();
    if (!trigger) {
        ENGINE_WARN("side AI: fighter %d has no trigger to launch", brain->getBrainID());
        return false;
    }
    if (brain->isRagePointEnough()) {
        trigger->setIsRageTriggerOn(true);
    } else {
        trigger->setIsTiggerOn(true);
    }
    return true;
}

// The base tick goes first and may change the state, so the step that ends the wait can already
// launch, and the step that ends the run cannot. With MaxRunningFrame 3 that leaves three
// launching steps: the ready one and two more.
void StrategyRandom::tick(float dt) {
    StrategyBase::tick(dt);
    if (_state != STRATEGY_STATE_RUNNING || _launchCount >= _maxLaunchCount) return;
    const std::vector<Brain*> candidates = launchCandidates();
    if (candidates.empty()) return;
    Brain* picked =
        candidates[static_cast<std::size_t>(RandomSource::getInstance()->nextInt(static_cast<int>(candidates.size())))];
    // A fighter without a trigger uses up the step but not the launch limit.
    if (launch(picked)) ++_launchCount;
}
