#pragma once
// The health bar over a fighter. Least form: placed at ("X", "Y") of its
// description, it remembers the rate it shows; the bar's pieces come with
// the HUD widgets.
//
// Ownership: a child of the fighter sprite. Main thread only.

#include "engine/base/Variant.h"
#include "engine/scene/Sprite.h"

class HPBarSprite : public engine::Sprite {
public:
    static HPBarSprite* create();

    virtual bool initWithDic(engine::VariantMap desc);
    virtual void setBarRate(float rate) { _barRate = rate; }
    float getBarRate() const { return _barRate; }
    virtual float getBarLength() const { return _barLength; }
    virtual void setBarLength(float length) { _barLength = length; }

protected:
    float _barRate = 0.0f;
    float _barLength = 0.0f;
};
