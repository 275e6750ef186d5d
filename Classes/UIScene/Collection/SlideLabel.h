#pragma once
// A gain that rises over its row and then goes: playMove slides it up by
// MoveY over MoveTime, and 0.1 s after the slide it removes itself.
//
// Ownership: the creator adds it to a parent, which owns it; the label
// removes itself. Main thread only.

#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/Widgets/WidgetSupport.h"

class SlideLabel : public LocalizedBitmapFontLabel {
public:
    static constexpr float kLinger = 0.1f;

    static SlideLabel* create();

    void playMove();
    void moveEnd();
    void update(float dt) override;

    WIDGET_PROPERTY(float, _moveY, MoveY)
    WIDGET_PROPERTY(float, _moveTime, MoveTime)

private:
    float _timer = 0.0f;
};
