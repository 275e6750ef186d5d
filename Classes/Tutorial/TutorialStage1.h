#pragma once

#include "Tutorial/TutorialGuide.h"

// Stage button 1 of the current world page.
class TutorialStage1 : public TutorialTouchGuide {
public:
    static TutorialStage1* create();

protected:
    void act(engine::Ref* sender) override;
};
