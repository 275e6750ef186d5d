/*
 * Builds on TutorialDialogGuide, not TutorialTouchGuide, and overrides only act.
 */
#pragma once

#include "Tutorial/TutorialGuide.h"

// The animal detail's rare-up.
class TutorialRareUp : public TutorialDialogGuide {
public:
    static TutorialRareUp* create();

protected:
    void act(engine::Ref* sender) override;
};
