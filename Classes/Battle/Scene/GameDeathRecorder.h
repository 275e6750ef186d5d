#pragma once
// The battle's kill statistics. Stand-in: the calls the battle world and the
// scene make.
//
// Ownership: retained by the battle world; the layer is not held. Main
// thread only.

#include <vector>

#include "engine/base/Ref.h"

class GameLayer;

class GameDeathRecorder : public engine::Ref {
public:
    static GameDeathRecorder* create();
    bool init() { return true; }

    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }
    virtual void tick(float dt);
    // After a turn: only the first call after a turn has an effect.
    virtual void turnChanged();
    virtual void resetRecorder();
    // The number of enemy fighters at the start of the area.
    virtual int getMirrorGroupCount() const { return _mirrorGroupCount; }
    virtual void setMirrorGroupCount(int count) { _mirrorGroupCount = count; }
    // The player's side's counters: multi-kills at index (0 one-turn wipes,
    // n turns with n deaths) and enemy deaths of kind index (0 in the air,
    // 1 perfect, 2 poison); 0 for the mirror side and outside the counters.
    virtual int getMultiKillCountAtIndex(int index, bool isMirror);
    virtual int getSingleKillCountAtIndex(int index, bool isMirror);
    // Tests set the counters until the recorder counts them itself.
    void setMultiKillCountAtIndex(int index, int count);
    void setSingleKillCountAtIndex(int index, int count);
    // The perfect hits dealt by a side.
    virtual unsigned getPerfectDamage(bool isMirror);
    // A death of that side (the flags are the death's kind) and a perfect
    // hit on a fighter of the mirror side (normalSide false).
    virtual void addDeathBySide(bool isMirror, bool inAir, bool perfect, bool poison);
    virtual void addPerfectDamage(bool normalSide);

protected:
    GameLayer* _gameLayer = nullptr;
    int _mirrorGroupCount = 0;
    std::vector<int> _multiKillCounts = std::vector<int>(6, 0);
    std::vector<int> _singleKillCounts = std::vector<int>(3, 0);
};
