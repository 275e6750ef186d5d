#pragma once

// Where a side-AI strategy is in its run.
enum StrategyState : int {
    STRATEGY_STATE_WAITING = 0,
    STRATEGY_STATE_RUNNING = 1,
    STRATEGY_STATE_DONE = 2,
};
