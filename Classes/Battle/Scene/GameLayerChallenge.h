#pragma once
// The challenge battle world. It inherits the adventure world's behaviour until
// its own set-up and battle end are built.

#include "Battle/Scene/GameLayer.h"

class GameLayerChallenge : public GameLayer {
public:
    static GameLayerChallenge* create();

    // The win condition's count so far and its target (the challenge pad
    // shows them); 0 until the conditions are built.
    virtual int getChallengeCurrentCount() { return 0; }
    virtual int getChallengeTargetCount() { return 0; }
};
