#pragma once
// One use of a fighter's skill, unfolding frame by frame: a start phase of
// StartFrameCount + 2 ticks that plays the row's sounds, world effects and
// body impulses at their frames, a running and an end phase, then the skill
// removes itself from its owner. Frames are ticks of the battle world's
// update; a frame number in the row is compared with the start phase's
// counter, 0 in its first tick. The kind BattleSkill also spawns zones and
// bullets.
//
// Ownership: the owner retains the skill in its running list and drops it
// through its removal queue; the owner and the target are not held (the
// owner outlives its skills). Main thread only.

#include <vector>

#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class Brain;

class RunningSkill : public engine::Node {
public:
    enum Phase : int {
        PHASE_FINISHED = -1,
        PHASE_START = 0,
        PHASE_RUNNING = 1,
        PHASE_END = 2,
    };

    static RunningSkill* create();

    virtual Brain* getOwnerBrain() const { return _ownerBrain; }
    virtual void setOwnerBrain(Brain* brain) { _ownerBrain = brain; }
    virtual Brain* getTargetBrain() const { return _targetBrain; }
    virtual void setTargetBrain(Brain* brain) { _targetBrain = brain; }
    // Side, id and row of the owner; the row's "LocalVFX" go onto the owner.
    virtual void setupWithProp(engine::VariantMap row, Brain* owner);
    virtual void tick(float dt);
    virtual void setStartFrameCount(int frames) { _startFrameCount = static_cast<float>(frames); }
    virtual void setRunningFrameCount(int frames) { _runningFrameCount = static_cast<float>(frames); }
    virtual void setEndFrameCount(int frames) { _endFrameCount = static_cast<float>(frames); }
    // Ends the start phase now: no more sounds, effects, impulses or spawns.
    virtual void stopStartState();
    // Finishes the skill now and queues it for removal from its owner.
    virtual void stopSkill();

    int getPhase() const { return _phase; }
    float getFrameCounter() const { return _frameCounter; }
    int getHost() const { return _host; }
    int getAttackerId() const { return _attackerId; }

protected:
    // An entry of a row list with its frame, read once at set-up; the entry
    // stays in the row (or in _worldVfx), which does not change after it.
    struct TimedEntry {
        int frame;
        const engine::VariantMap* entry;
    };
    struct Impulse {
        int start;
        int length;
        float forward;
        float up;
    };
    // The frame under frameKey of every map in list.
    static std::vector<TimedEntry> timedEntries(const engine::VariantList& list, const char* frameKey,
                                                std::size_t count);

    void playStartFrame();
    void playImpulses();

    int _host = 0;
    int _attackerId = 0;
    engine::VariantMap _row;
    float _frameCounter = 0.0f;
    float _startFrameCount = 0.0f;
    float _runningFrameCount = 0.0f;
    float _endFrameCount = 0.0f;
    int _phase = PHASE_START;
    engine::VariantList _worldVfx;
    std::vector<TimedEntry> _sounds;
    std::vector<TimedEntry> _worldVfxFrames;
    bool _hasImpulses = false;
    std::vector<Impulse> _impulses;
    Brain* _ownerBrain = nullptr;
    Brain* _targetBrain = nullptr;
};
