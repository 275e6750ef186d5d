#pragma once

#include "Tutorial/TutorialGuide.h"

// Opens the home page.
class TutorialClickHome : public TutorialTouchGuide {
public:
    static TutorialClickHome* create();

protected:
    void act(engine::Ref* sender) override;
};
