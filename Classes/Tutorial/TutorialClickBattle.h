#pragma once

#include "Tutorial/TutorialGuide.h"

// Opens the battle hub.
class TutorialClickBattle : public TutorialTouchGuide {
public:
    static TutorialClickBattle* create();

protected:
    void act(engine::Ref* sender) override;
};
