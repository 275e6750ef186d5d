#pragma once
// The loading screen of the start-up: the version label (tag 0), the logo
// (sprite tag 50) and the stages "arrange_loading_0" .. "arrange_loading_9"
// that the start-up machine advances.
//
// Ownership: the start-up scene owns the screen; the machine keeps a plain
// pointer to it. Main thread only.

#include "engine/scene/LayerColor.h"

class InitLoadingLayer : public engine::LayerColor {
public:
    enum Tag { kVersionTag = 0, kLogoTag = 50 };
    static constexpr const char* kVersionText = "1.0.0";

    static InitLoadingLayer* create();
    bool init() override;

    void setupVersion();
    // Clamped into 0..9.
    void setLoadingState(int state);
    void resetLoadingState();
    // The stage shown last, -1 before any.
    int getLoadingState() const { return _state; }

private:
    int _state = -1;
};
