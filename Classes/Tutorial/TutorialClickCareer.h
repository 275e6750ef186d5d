#pragma once

#include "Tutorial/TutorialGuide.h"

// The daily quests over to the achievements.
class TutorialClickCareer : public TutorialTouchGuide {
public:
    static TutorialClickCareer* create();

protected:
    void act(engine::Ref* sender) override;
};
