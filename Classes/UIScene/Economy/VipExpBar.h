#pragma once
// The progress inside the current VIP level: a clipped bar (child 0) filled
// to the share of the level already earned and a "%d/%d" label (child 1).
// Timelines "arrange_normal" and "arrange_max" (the last level).
//
// Ownership: part of the store's layout (its own sub-layout, for its
// timelines). Main thread only.

#include "engine/scene/Sprite.h"

class VipExpBar : public engine::Sprite {
public:
    enum ChildTag { kBar = 0, kLabel = 1 };

    static VipExpBar* create();

    void setupBar();
    void setupBarRate();
    // The rate last drawn.
    float getRate() const { return _rate; }

private:
    float _rate = 0.0f;
};
