#pragma once

#include "Tutorial/TutorialGuide.h"

// Opens the social hub.
class TutorialClickSocial : public TutorialTouchGuide {
public:
    static TutorialClickSocial* create();

protected:
    void act(engine::Ref* sender) override;
};
