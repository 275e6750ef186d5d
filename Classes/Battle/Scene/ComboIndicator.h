#pragma once
// The combo counter: a number label that slides in with the first hit of a
// combo and shakes with every later one. Its entrance and its shake carry
// action tag 0, so neither starts while the other runs.
//
// Ownership: a child of the display; it retains its shake sequence. Main
// thread only.

#include "Battle/Scene/AtlasLabelPlus.h"
#include "engine/base/Variant.h"
#include "engine/scene/Sequence.h"

class ComboIndicator : public AtlasLabelPlus {
public:
    static constexpr int kMotionTag = 0;

    static ComboIndicator* create();

    // "EnterX", "EnterY", "FinalX", "FinalY", "EnterDuration" and
    // "ShakeDesc" (maps with "X", "Y", "T": one relative move each).
    void setupEnter(const engine::VariantMap& desc);
    void playEnter();
    void playShake();

    const engine::Vec2& getEnterStart() const { return _enterStart; }
    const engine::Vec2& getEnterEnd() const { return _enterEnd; }
    float getEnterDuration() const { return _enterDuration; }

private:
    engine::Vec2 _enterStart;
    engine::Vec2 _enterEnd;
    float _enterDuration = 0.0f;
    engine::RefPtr<engine::Sequence> _shake;
};
