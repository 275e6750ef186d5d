#pragma once

#include "Tutorial/TutorialGuide.h"

// The stage pop-up's battle button.
class TutorialClickLevelPadGo : public TutorialTouchGuide {
public:
    static TutorialClickLevelPadGo* create();

protected:
    void act(engine::Ref* sender) override;
};
