#pragma once

#include "Tutorial/TutorialGuide.h"

// The claim of achievement 0.
class TutorialCareerGet : public TutorialTouchGuide {
public:
    static TutorialCareerGet* create();

protected:
    void act(engine::Ref* sender) override;
};
