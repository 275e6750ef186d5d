#pragma once

#include "Tutorial/TutorialGuide.h"

// Opens the daily quests.
class TutorialClickDailyQuest : public TutorialTouchGuide {
public:
    static TutorialClickDailyQuest* create();

protected:
    void act(engine::Ref* sender) override;
};
