#pragma once
// The duel battle world: the player's duel team against another player's
// stored team (the duel record's opponent list), both played by the side
// AIs with the strategies of "Duel.plist". Both sides start at full life,
// take their combo tables and health drops from "Duel.plist" and keep their
// battle modifiers in the duel record's two group values. The rift world
// derives from it and swaps the team, the commanding and the records.
//
// "Duel.plist" (map): "StrategyArray" (both sides' strategies), "NormalBonus",
// "MirrorBonus", "NormalReachBonus", "MirrorReachBonus" (combo tables),
// "HealthBallArray" (every fighter's health-drop list).
//
// Ownership and threads as the base world's. Main thread only.

#include "Battle/Scene/GameLayer.h"

class GameLayerDual : public GameLayer {
public:
    static constexpr int kDuelTeam = 1;
    static constexpr const char* kDuelTable = "Duel.plist";

    static GameLayerDual* create();

    void setupPlayerGroup() override;
    void setupAIGroup() override;
    void setupCombo() override;
    void setupInitAP() override;
    void setupBrainStart() override;
    // Both sides take a player's animal's attributes; the life recovery goes
    // to the fighter's side of the duel record.
    void setupBrainAttribute(Brain* brain, int animalId, int level, bool isMirror, int rare, int star) override;
    void addCombo(bool isMirror) override;
    void playBattleEnd() override;
    // Only starts the per-frame update: no tutorial or boss-dialog hook.
    void fadeOver() override;

    // --- own virtual operations
    // The AI plays the normal side of team 1, under the duel music.
    virtual void setupPlayerGroupPrepare();
    virtual void setPlayerGroupAnimals(engine::VariantList types);
    // The duel's own combo damage bonus: the side's row at its combo level
    // times that side's duel combo attack rate. The fighters' hits take the
    // base bonus (GameLayer::getComboAttackBonus), so nothing calls this one;
    // being const it overrides nothing.
    using GameLayer::getComboAttackBonus;
    virtual float getComboAttackBonus(bool isMirror) const;

    // One leader skill of that side per "LeaderSkillList.plist" row id; a
    // missing row or class is skipped with a log line.
    void generateLeaderSkill(const engine::VariantList& ids, bool isMirror);
    using GameLayer::generateLeaderSkill;

    bool getIsAutoAI() const { return _isAutoAI; }
    int getTeamNumber() const { return _teamNumber; }

protected:
    // True while the AI plays the normal side; set by setupPlayerGroupPrepare.
    bool _isAutoAI = false;
    // The saved team that forms the normal side.
    int _teamNumber = kDuelTeam;
};
