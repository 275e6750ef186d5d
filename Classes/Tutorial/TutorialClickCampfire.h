#pragma once

#include "Tutorial/TutorialGuide.h"

// Opens the challenges.
class TutorialClickCampfire : public TutorialTouchGuide {
public:
    static TutorialClickCampfire* create();

protected:
    void act(engine::Ref* sender) override;
};
