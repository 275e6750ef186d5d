#pragma once
// The health bar over a fighter: a bar whose content changes picture with
// the rate: the full content from 0.5, the half-health content from 0.25,
// the quarter-health content below. The fighter builds it from the
// "HPBarDesc" of its description (the bar's keys plus "ContentHalf" and
// "ContentQuarter") and sets its rate every frame to life over maximum life.
//
// Ownership: a child of the fighter sprite; its pieces are its children.
// Main thread only.

#include "Battle/Scene/BarSprite.h"

class HPBarSprite : public BarSprite {
public:
    static constexpr float kHalfRate = 0.5f;
    static constexpr float kQuarterRate = 0.25f;
    static constexpr int kAlternativeContentZ = 10;

    static HPBarSprite* create();

    bool initWithDic(const engine::VariantMap& desc) override;
    void setBarRate(float rate) override;
    engine::Vec2 getBarRPosition() const override;

    engine::Sprite* getHalfContentSprite() const { return _halfContent; }
    engine::Sprite* getQuarterContentSprite() const { return _quarterContent; }
    // The content sprite the rate shows.
    engine::Sprite* contentForRate(float rate) const;

private:
    engine::Sprite* _halfContent = nullptr;
    engine::Sprite* _quarterContent = nullptr;
    bool _placed = false;  // whether a rate has placed the pieces yet
};
