#pragma once
// The battle display. Stand-in: the calls the battle world, the scene and
// the fighters make, with the last values shown kept for tests and every
// label shown written into a journal; its own loading ends one frame after
// set-up.
//
// Ownership: a child of the battle scene; the scene is not held. Main thread
// only.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

class GameScene;

class HUDLayer : public engine::Layer {
public:
    static HUDLayer* create();

    // Starts the display's loading; it tells the scene loadingLayerEnd when done.
    virtual void setupWithScene(GameScene* scene);
    virtual void updateActionBarLevel();
    // True while a rage sequence plays; fighters wait for it before acting.
    virtual bool isRagePlaying() const { return _ragePlaying; }
    void setRagePlaying(bool playing) { _ragePlaying = playing; }
    // The gauge's fill (0 to 1) and its whole points.
    virtual void updateActionBar(float rate, bool isMirror);
    virtual void updateActionPoint(int points, bool isMirror);
    // The TurnState whose name is shown.
    virtual void updateTurnName(int turnState);
    virtual void showAPLabel(int points, bool isMirror);
    virtual void stopCombo(bool isMirror);
    virtual void updateHUDStep();
    // The labels of hits and drops, at a point of the battle world.
    virtual void showDamageLabel(int damage, bool critical, bool inAir, bool perfect, int damageType,
                                 engine::Vec2 position);
    virtual void showExtraLabel(const std::string& labelName, engine::Vec2 position);
    virtual void showExtraDropLabel(int labelId, engine::Vec2 position);
    virtual void showMultiLabel(engine::Vec2 position);
    virtual void normalRageStart(int animalId, int rare, engine::Vec2 position);

    float getShownActionBar(bool isMirror) const { return isMirror ? _mirrorBar : _normalBar; }
    int getShownActionPoint(bool isMirror) const { return isMirror ? _mirrorPoints : _normalPoints; }
    int getShownTurnName() const { return _turnName; }
    int getTurnNameCount() const { return _turnNameCount; }
    int getActionBarLevelCount() const { return _actionBarLevelCount; }
    // One line per label shown, e.g. "damage 120 critical" or "multi".
    const std::vector<std::string>& getJournal() const { return _journal; }

private:
    GameScene* _scene = nullptr;
    float _normalBar = 0.0f;
    float _mirrorBar = 0.0f;
    int _normalPoints = 0;
    int _mirrorPoints = 0;
    int _turnName = -1;
    int _turnNameCount = 0;
    int _actionBarLevelCount = 0;
    bool _ragePlaying = false;
    std::vector<std::string> _journal;
};
