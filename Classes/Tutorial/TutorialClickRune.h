#pragma once

#include "Tutorial/TutorialGuide.h"

// The animal detail's evolve-panel material slot 0 is pressed.
class TutorialClickRune : public TutorialTouchGuide {
public:
    static TutorialClickRune* create();

protected:
    void act(engine::Ref* sender) override;
};
