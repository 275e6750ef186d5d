#pragma once
// A horizontal bar of a given length: a left cap, a stretched middle, a
// right cap and a content sprite stretched to the filled part, whose left
// edge stays at -length / 2 whatever the rate.
//
// Description keys: "Length" (design points), "X", "Y", and the frame names
// "BackgroundLeft", "BackgroundRight", "BackgroundMiddle", "Content". A
// missing frame leaves an empty piece (logged), so the bar still works.
//
// Ownership: the pieces are children of the bar. Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Sprite.h"

class BarSprite : public engine::Sprite {
public:
    static BarSprite* create();

    // False when the sprite cannot be initialised.
    virtual bool initWithDic(const engine::VariantMap& desc);
    virtual void setBarRate(float rate);
    // The right end of the filled part, in the parent's space.
    virtual engine::Vec2 getBarRPosition() const;
    virtual float getBarLength() const { return _barLength; }
    virtual void setBarLength(float length) { _barLength = length; }

    float getBarRate() const { return _rate; }
    float getScaleFactor() const { return _scaleFactor; }
    engine::Sprite* getContentSprite() const { return _content; }

protected:
    // Stretches a content sprite to the rate, its left edge kept in place.
    void placeContent(engine::Sprite* content, float rate) const;
    // The right end of that content's filled part.
    engine::Vec2 endOf(const engine::Sprite* content, float rate) const;

    engine::Sprite* _content = nullptr;
    float _scaleFactor = 0.0f;
    float _rate = 0.0f;
    float _barLength = 0.0f;
};
