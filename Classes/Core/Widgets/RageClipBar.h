#pragma once
// A bar that moves toward its target rate by 0.05 per frame and slides its
// mask over a fixed content picture.
//
// Ownership as ClipBar.

#include "Core/Widgets/ClipBar.h"

class RageClipBar : public ClipBar {
public:
    static constexpr float kStep = 0.05f;
    static constexpr float kSettled = 0.0001f;

    static RageClipBar* create();

    // Also starts the per-frame climb.
    void setupBar() override;
    // Moves the stencil, not the content.
    void setBarRate(float rate) override;
    void update(float dt) override;

    void setTargetRate(float rate) { _targetRate = rate; }
    float getTargetRate() const { return _targetRate; }
    float getCurrentRate() const { return _currentRate; }

private:
    float _currentRate = 0.0f;
    float _targetRate = 0.0f;
    float _step = kStep;
};
