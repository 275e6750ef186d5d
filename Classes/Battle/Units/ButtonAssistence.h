#pragma once
// The press hints of the early adventure stages. Once the player has made a
// fighter attack, every tenth frame it points at one player fighter that
// could act now (Idle, enough action points), chosen by weight from
// "TotalWeight.plist" with a timeline of the player's recent attacks, by
// playing the hint animation on that fighter's action button. It falls
// silent while auto battle is on: paused, its timeline emptied.
//
// The battle world makes it only when the adventure record shows hints.
// Fighters are looked up by position at every pass; none is kept.
//
// Ownership: a child of the battle world; the layer is not held; the weight
// table is copied at set-up. Main thread only.

#include "Battle/Units/WeightTimeline.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class Brain;
class GameLayer;

class ButtonAssistence : public engine::Node {
public:
    static constexpr const char* kWeightTable = "TotalWeight.plist";
    // A pass runs when the frame counter read 9 or more.
    static constexpr int kPassInterval = 9;

    static ButtonAssistence* create();
    ButtonAssistence();

    // Keeps the layer, copies the weight table, counts from 0; paused when
    // auto battle is on, else scheduled every frame.
    void setupWithLayer(GameLayer* layer);
    void update(float dt) override;
    // The player's fighter of that animal has just attacked.
    void generateTimeLine(int animalID);
    int getTimeLineWeight(int animalID);
    // At least 0; 0 while no opponent lives.
    int computeBrainWeight(Brain* brain);
    // Paused: no more steps and the timeline emptied.
    void pauseNode();
    void resumeNode();
    // Frame counter 0, timeline empty (the battle restarts).
    void resetButtonAssistence();

    bool getIsPaused() const { return _paused; }
    int getFrameCounter() const { return _frameCounter; }
    const engine::VariantMap& getTimeLine() const { return _timeline.entries(); }

private:
    void runHintPass();

    GameLayer* _gameLayer = nullptr;
    engine::VariantList _weightTable;
    WeightTimeline _timeline;
    int _frameCounter = 0;
    bool _paused = false;
};
