#pragma once

#include "Tutorial/TutorialGuide.h"

// The claim of daily quest 0.
class TutorialDailyQuestGet : public TutorialTouchGuide {
public:
    static TutorialDailyQuestGet* create();

protected:
    void act(engine::Ref* sender) override;
};
