#pragma once
// The battle's kill statistics. Stand-in: the calls the battle world and the
// scene make.
//
// Ownership: retained by the battle world; the layer is not held. Main
// thread only.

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
    // The perfect hits dealt by a side.
    virtual unsigned getPerfectDamage(bool isMirror);
    // A death of that side (the flags are the death's kind) and a perfect
    // hit on a fighter of the mirror side (normalSide false).
    virtual void addDeathBySide(bool isMirror, bool inAir, bool perfect, bool poison);
    virtual void addPerfectDamage(bool normalSide);

protected:
    GameLayer* _gameLayer = nullptr;
};
