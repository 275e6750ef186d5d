#pragma once
// The warrior: dashes forward ("DashSpeed" times its MoveSpeedRate, in
// metres per second; a normal-side warrior while its side is in rage times
// 1 + "RageDashRate") until its detect sensor touches an opponent's combat
// body, then stops and strikes with its current skill and closes the attack
// after it. A wall, or "MaxDashFrame" + 1 dash frames without a touch, send
// it back at once.
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/Brain.h"

class BrainWarrior : public Brain {
public:
    enum Phase : int {
        PHASE_DASH = 0,
        PHASE_STRIKE = 1,
    };

    static BrainWarrior* create();

    void setupWithProp(const engine::VariantMap& row) override;
    bool tick(float dt) override;
    void startAttackState() override;
    void detectTarget(b2Fixture* other) override;

    int getPhase() const { return _phase; }
    int getDashCounter() const { return _dashCounter; }

private:
    // Strikes an opponent the detect sensor touches already; true when it did.
    bool strikeWhatTheSensorTouches();

protected:
    float _dashSpeed = 0.0f;
    float _rageDashRate = 0.0f;
    int _maxDashFrame = 0;
    int _dashCounter = 0;
    int _strikeCounter = 0;
    int _phase = PHASE_DASH;
};
