#pragma once

#include "Tutorial/TutorialGuide.h"

// The options' account tab.
class TutorialClickAccount : public TutorialTouchGuide {
public:
    static TutorialClickAccount* create();

protected:
    void act(engine::Ref* sender) override;
};
