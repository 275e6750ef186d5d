#pragma once
// A challenge level's win condition: the challenge world builds it from the
// level's row of "ChallengeIndex.plist" and, at the end of a won fight,
// counts the fight as won only when the condition matches: the count is at
// least "ChallengeConditionTargetCount" (0 without it). The base class
// counts 0. The target fighter is kept by its BrainID.
//
// Ownership: the challenge world retains it; the layer and the target are
// not held. Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class Brain;
class GameLayer;

class ChallengeCondition : public engine::Node {
public:
    static ChallengeCondition* create();

    // --- virtual operations, in slot order
    // The layer, no target, the target count; the kinds read their own key.
    virtual void setupWithGameLayerAndCondition(GameLayer* layer, const engine::VariantMap& row);
    virtual int getCurrentCount() const;

    bool isMatchCondition() const { return getCurrentCount() >= _targetCount; }
    void setTargetBrain(Brain* brain);
    // Looked up in the layer; null without one or once it has left.
    Brain* getTargetBrain() const;
    int getTargetCount() const { return _targetCount; }

protected:
    GameLayer* _gameLayer = nullptr;
    int _targetCount = 0;
    bool _hasTarget = false;
    int _targetBrainID = -1;
};
