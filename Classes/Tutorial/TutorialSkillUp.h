#pragma once

#include "Tutorial/TutorialGuide.h"

// The animal detail's upgrade of skill slot 0.
class TutorialSkillUp : public TutorialTouchGuide {
public:
    static TutorialSkillUp* create();

protected:
    void act(engine::Ref* sender) override;
};
