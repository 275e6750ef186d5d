#pragma once

#include "Tutorial/TutorialGuide.h"

// Stage button 0 of the current world page.
class TutorialStage0 : public TutorialTouchGuide {
public:
    static TutorialStage0* create();

protected:
    void act(engine::Ref* sender) override;
};
