#pragma once
// The kill statistics of one battle, all of them for the player's side: how
// enemies died (in the air, by a perfect hit, by poison), how many fell in
// one turn, whether the whole enemy group fell in the player's first turn,
// and the perfect hits on enemies. It drives the display's single-kill and
// multi-kill effects, feeds the challenge conditions that count kills and
// hands the perfect hits to the player record after a won stage. Every query
// for the mirror side answers 0 and every increment for it does nothing.
//
// Death code: bits 1 air kill, 2 perfect kill, 4 poison kill.
// Multi-kill counters: index 0 one-turn wipes, index n (1 to 5) turns in
// which n enemies died; a turn of more than five deaths counts at 5.
// Single-kill counters: 0 air, 1 perfect, 2 poison.
//
// Ownership: an engine node never placed in the scene graph, retained by the
// battle world; the world is not held. Main thread only.

#include <vector>

#include "engine/scene/Node.h"

class GameLayer;

class GameDeathRecorder : public engine::Node {
public:
    static constexpr int kMultiKillSlots = 6;
    static constexpr int kSingleKillSlots = 3;
    static constexpr float kCheckSeconds = 1.0f;
    enum DeathCode : int { DEATH_AIR = 1, DEATH_PERFECT = 2, DEATH_POISON = 4 };

    static GameDeathRecorder* create();
    bool init() override;

    virtual GameLayer* getGameLayer() const { return _gameLayer; }
    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }
    virtual int getMirrorGroupCount() const { return _mirrorGroupCount; }
    virtual void setMirrorGroupCount(int count) { _mirrorGroupCount = count; }

    void resetKillData();
    void resetTurnRecorder();
    // The area reset: kill data and turn; the perfect hits stay.
    virtual void resetRecorder();

    virtual void addDeathBySide(bool isMirror, bool air, bool perfect, bool poison);
    void addSingleKillByDeathType(int code, bool isMirror);
    void addMultiKillAtIndex(int index, bool isMirror);
    virtual int getMultiKillCountAtIndex(int index, bool isMirror) const;
    virtual int getSingleKillCountAtIndex(int index, bool isMirror) const;
    // The fighter hit perfectly calls it with the negation of its own side.
    virtual void addPerfectDamage(bool isMirror);
    virtual unsigned getPerfectDamage(bool isMirror);

    virtual void tick(float dt);
    void checkDeathInThisTurn(bool turnEnd);
    // After a turn: only the first call after a turn changes anything.
    virtual void turnChanged();

    int getLastKillCount() const { return _lastKillCount; }

private:
    GameLayer* _gameLayer = nullptr;
    int _mirrorGroupCount = 0;
    std::vector<int> _normalDeaths;
    std::vector<int> _mirrorDeaths;
    int _lastKillCount = -1;
    int _multiKill[kMultiKillSlots] = {};
    int _singleKill[kSingleKillSlots] = {};
    float _checkTimer = 0.0f;
    bool _normalDeathFlag = false;
    bool _mirrorDeathFlag = false;
    unsigned _perfectDamage = 0;
};
