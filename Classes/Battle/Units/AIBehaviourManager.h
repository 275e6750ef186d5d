#pragma once
// The AI of one side of a battle. It holds the strategies of the side's
// group and runs at most one of them at a time: each step ages the timeline
// of recent actions, ticks the current strategy (dropping it once done) or,
// when none runs, draws the next one by weight from those available. The
// mirror side is always played this way; the normal side only in auto
// battle. The battle world resets the manager while the gauges fill and
// ticks it during its side's turn.
//
// A side with no registered strategy takes no step (logged once). Fighters
// are looked up by position at every step; none is kept.
//
// Ownership: the battle world retains its two managers; a manager retains
// its strategies; the layer is not held. Main thread only.

#include "Battle/Units/WeightTimeline.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class GameLayer;
class StrategyBase;

class AIBehaviourManager : public engine::Node {
public:
    static constexpr const char* kStrategyTable = "StrategyList.plist";
    static constexpr const char* kWeightTable = "PvpWeight.plist";

    static AIBehaviourManager* create();
    AIBehaviourManager();

    // --- virtual operations, in slot order
    virtual bool getIsMirror() const { return _isMirror; }
    virtual void setIsMirror(bool isMirror) { _isMirror = isMirror; }
    virtual GameLayer* getGameLayer() const { return _gameLayer; }
    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }
    // Replaces the strategies by those of a group's "StrategyArray": each
    // entry's "StrategyName" row of "StrategyList.plist" made by its
    // "StrategyClassName", set up from the row and the entry. An unknown
    // name or class is skipped with a log line.
    virtual void registerStrategy(const engine::VariantList& strategies);
    // Every strategy waiting again, none current, the timeline empty.
    virtual void resetManager();
    virtual void tick(float dt);
    virtual void generateTimeLine(int animalID);
    virtual int getTimeLineWeight(int animalID);
    // Makes the strategy of that index current and resets it.
    virtual void selectCurrentStrategy(int index);
    // Draws by weight among the available strategies; strategy 0 when none
    // is available or their weights sum below 1.
    virtual void generateRunningStrategy();

    // The weighted launch's weight of an animal of this side.
    int computeBrainWeight(int animalID, int aliveOpponents);

    StrategyBase* getCurrentStrategy() const { return _currentStrategy; }
    const engine::RefVector<StrategyBase>& getStrategies() const { return _strategies; }
    // Animal id as decimal text to its counter.
    const engine::VariantMap& getTimeLine() const { return _timeline.entries(); }

private:
    engine::RefVector<StrategyBase> _strategies;
    // One of _strategies, or null.
    StrategyBase* _currentStrategy = nullptr;
    WeightTimeline _timeline;
    bool _isMirror = false;
    GameLayer* _gameLayer = nullptr;
    bool _emptyLogged = false;
};
