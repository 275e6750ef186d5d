#pragma once
// The challenge battle world: the level prescribes the player's team
// ("ChallengeAnimalList.plist") and the enemy group (the challenge record),
// and a won fight counts only when the level's win condition (its row of
// "ChallengeIndex.plist") is met at the battle end; otherwise the loss path
// runs and the picked loot is discarded. Loot is drawn from the challenge
// record's pool. The player commands every fighter: no friend, leader skill,
// auto battle or strategy on the normal side.
//
// A row naming no condition class the factory knows gives no condition
// (logged): both counts read 0 and a won fight is a win.
//
// Ownership: the condition is made at initialisation and retained until the
// world goes. Main thread only.

#include "Battle/Scene/GameLayer.h"

class ChallengeCondition;

class GameLayerChallenge : public GameLayer {
public:
    static constexpr const char* kAnimalTable = "ChallengeAnimalList.plist";

    static GameLayerChallenge* create();
    ~GameLayerChallenge() override;
    // False only when the base fails.
    bool init() override;

    void setupPlayerGroup() override;
    void setupAIGroup() override;
    void setupInitAP() override;
    bool dropItem(int slot, engine::Vec2 position) override;
    void playBattleEnd() override;
    void fadeOver() override;

    // The condition's count so far and its target (the challenge pad shows
    // them); 0 without a condition.
    virtual int getChallengeCurrentCount();
    virtual int getChallengeTargetCount();
    ChallengeCondition* getCondition() const { return _condition; }

private:
    ChallengeCondition* _condition = nullptr;  // retained
};
