/*
 * A touch guide that adds only a factory and its press action.
 */
#pragma once

#include "Tutorial/TutorialGuide.h"

// Opens the login-bonus calendar.
class TutorialLogIn : public TutorialTouchGuide {
public:
    static TutorialLogIn* create();

protected:
    void act(engine::Ref* sender) override;
};
