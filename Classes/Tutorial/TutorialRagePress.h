/*
 * A touch guide with its own press action and no added state.
 */
#pragma once

#include "Tutorial/TutorialGuide.h"

// Resumes the battle.
class TutorialRagePress : public TutorialTouchGuide {
public:
    static TutorialRagePress* create();

protected:
    void act(engine::Ref* sender) override;
};
