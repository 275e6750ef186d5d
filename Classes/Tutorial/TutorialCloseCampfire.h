#pragma once

#include "Tutorial/TutorialGuide.h"

// Closes the challenges.
class TutorialCloseCampfire : public TutorialTouchGuide {
public:
    static TutorialCloseCampfire* create();

protected:
    void act(engine::Ref* sender) override;
};
