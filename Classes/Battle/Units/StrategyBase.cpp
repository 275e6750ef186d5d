/*
 * Runs one strategy as a small state machine: setup reads the limits and resets, then tick moves
 * it from waiting to running to done. Derived kinds override isReady, which tick asks at each
 * waiting step.
 */
#include "Battle/Units/StrategyBase.h"

StrategyBase* StrategyBase::create() { return engine::createAndInit<StrategyBase>(); }

void StrategyBase::setupWithDesc(const engine::VariantMap& row) {
    _maxWaitFrame = engine::lookup(row, "MaxWaitFrame").asInt();
    _maxRunningFrame = engine::lookup(row, "MaxRunningFrame").asInt();
    resetStrategy();
}

void StrategyBase::setupGroupInfo(const engine::VariantMap& entry) {
    _strategyWeight = engine::lookup(entry, "StrategyWeight").asInt();
}

void StrategyBase::resetStrategy() {
    _waitCounter = 0;
    _runCounter = 0;
    _state = STRATEGY_STATE_WAITING;
}

// With MaxRunningFrame 2 and a ready fighter, the first step only enters running, the second
// counts 1 and the third ends it. Done stays until resetStrategy.
void StrategyBase::tick(float) {
    switch (_state) {
        case STRATEGY_STATE_RUNNING:
            if (++_runCounter >= _maxRunningFrame) _state = STRATEGY_STATE_DONE;
            break;
        case STRATEGY_STATE_WAITING:
            if (++_waitCounter >= _maxWaitFrame) _state = STRATEGY_STATE_DONE;
            // A fighter that turns ready in the very step the wait runs out
            // still gets its run.
            if (isReady()) {
                _state = STRATEGY_STATE_RUNNING;
                _runCounter = 0;
            }
            break;
        default:
            break;
    }
}

bool StrategyBase::isStrategyAvaliable() { return true; }

bool StrategyBase::isReady() { return true; }
