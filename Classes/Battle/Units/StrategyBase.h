#pragma once
// One strategy of a side AI: drawn by its group weight, it waits at most
// MaxWaitFrame manager steps for a fighter that can act, then runs
// MaxRunningFrame steps and is done. The base kind launches nothing and is
// always available and ready; StrategyRandom and StrategyRandomWeight launch
// fighters while they run. Made by name through the battle-object factory.
//
// Ownership: retained by its manager; the manager is not held. Main thread
// only, inside the battle world's update.

#include "Battle/Units/StrategyState.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class AIBehaviourManager;

class StrategyBase : public engine::Node {
public:
    static StrategyBase* create();

    // --- virtual operations, in slot order
    virtual StrategyState getCurrentStrategyState() const { return _state; }
    virtual void setCurrentStrategyState(StrategyState state) { _state = state; }
    virtual int getStrategyWeight() const { return _strategyWeight; }
    virtual void setStrategyWeight(int weight) { _strategyWeight = weight; }
    virtual AIBehaviourManager* getAiManager() const { return _aiManager; }
    virtual void setAiManager(AIBehaviourManager* manager) { _aiManager = manager; }
    // The "StrategyList.plist" row: "MaxWaitFrame", "MaxRunningFrame"; then
    // resetStrategy.
    virtual void setupWithDesc(const engine::VariantMap& row);
    // The group entry's "StrategyWeight".
    virtual void setupGroupInfo(const engine::VariantMap& entry);
    // Waiting, counters 0.
    virtual void resetStrategy();
    // Running counts towards done; waiting counts towards done and then
    // starts running when ready, in the same step.
    virtual void tick(float dt);
    virtual bool isStrategyAvaliable();
    virtual bool isReady();

    int getWaitCounter() const { return _waitCounter; }
    int getRunCounter() const { return _runCounter; }
    int getMaxWaitFrame() const { return _maxWaitFrame; }
    int getMaxRunningFrame() const { return _maxRunningFrame; }

protected:
    int _waitCounter = 0;
    int _maxWaitFrame = 0;
    int _runCounter = 0;
    int _maxRunningFrame = 0;
    StrategyState _state = STRATEGY_STATE_WAITING;
    int _strategyWeight = 0;
    AIBehaviourManager* _aiManager = nullptr;
};
