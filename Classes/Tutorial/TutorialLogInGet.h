/*
 * A touch guide that differs from its base only in act.
 */
#pragma once

#include "Tutorial/TutorialGuide.h"

// The login-bonus calendar's claim.
class TutorialLogInGet : public TutorialTouchGuide {
public:
    static TutorialLogInGet* create();

protected:
    void act(engine::Ref* sender) override;
};
