#pragma once
// The battle display as the world and the fighters call it, for tests that
// use it unloaded: the gauge values, turn banner and level refreshes it was
// given, the rage sequence switched by the test, and one journal line per
// label it was asked for (the labels themselves, which would draw from the
// random source, are not made).

#include <string>
#include <vector>

#include "Battle/Scene/HUDLayer.h"

class RecordingHud : public HUDLayer {
public:
    static RecordingHud* create() { return engine::createAndInit<RecordingHud>(); }

    void updateActionBar(float rate, bool isMirror) override {
        (isMirror ? mirrorBar : normalBar) = rate;
        HUDLayer::updateActionBar(rate, isMirror);
    }
    void updateActionPoint(int points, bool isMirror) override {
        (isMirror ? mirrorPoints : normalPoints) = points;
        HUDLayer::updateActionPoint(points, isMirror);
    }
    void updateTurnName(int turnState) override {
        turnName = turnState;
        ++turnNames;
        HUDLayer::updateTurnName(turnState);
    }
    void updateActionBarLevel() override {
        ++actionBarLevels;
        HUDLayer::updateActionBarLevel();
    }
    bool isRagePlaying() const override { return ragePlaying; }
    void setRagePlaying(bool playing) { ragePlaying = playing; }

    // e.g. "damage 120 type 0 critical", "label shield", "drop label 1",
    // "multi", "rage 4", "paralyze mirror".
    void showDamageLabel(int damage, bool critical, bool inAir, bool perfect, int damageType, engine::Vec2) override {
        std::string line = "damage " + std::to_string(damage) + " type " + std::to_string(damageType);
        if (critical) line += " critical";
        if (inAir) line += " air";
        if (perfect) line += " perfect";
        journal.push_back(line);
    }
    void showExtraLabel(const std::string& groupKey, engine::Vec2) override { journal.push_back("label " + groupKey); }
    void showExtraDropLabel(int kind, engine::Vec2) override {
        journal.push_back("drop label " + std::to_string(kind));
    }
    void showMultiLabel(engine::Vec2) override { journal.push_back("multi"); }
    void normalRageStart(int animalId, int, engine::Vec2) override {
        journal.push_back("rage " + std::to_string(animalId));
    }
    void showParalyzeEffect(bool isMirror) override {
        journal.push_back(isMirror ? "paralyze mirror" : "paralyze normal");
    }

    float getShownActionBar(bool isMirror) const { return isMirror ? mirrorBar : normalBar; }
    int getShownActionPoint(bool isMirror) const { return isMirror ? mirrorPoints : normalPoints; }
    int getShownTurnName() const { return turnName; }
    int getTurnNameCount() const { return turnNames; }
    int getActionBarLevelCount() const { return actionBarLevels; }
    const std::vector<std::string>& getJournal() const { return journal; }

    float normalBar = 0.0f;
    float mirrorBar = 0.0f;
    int normalPoints = 0;
    int mirrorPoints = 0;
    int turnName = -1;
    int turnNames = 0;
    int actionBarLevels = 0;
    bool ragePlaying = false;
    std::vector<std::string> journal;
};
