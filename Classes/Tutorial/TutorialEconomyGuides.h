#pragma once
// The click guides of the economy and social screens: achievements, daily quests, the login bonus, options.
// Each is a tutorial page whose layout names it; see TutorialGuide.

#include "Tutorial/TutorialGuide.h"

// The claim of achievement 0.
class TutorialCareerGet : public TutorialTouchGuide {
public:
    static TutorialCareerGet* create();

protected:
    void act(engine::Ref* sender) override;
};

// The daily quests over to the achievements.
class TutorialClickCareer : public TutorialTouchGuide {
public:
    static TutorialClickCareer* create();

protected:
    void act(engine::Ref* sender) override;
};

// The claim of daily quest 0.
class TutorialDailyQuestGet : public TutorialTouchGuide {
public:
    static TutorialDailyQuestGet* create();

protected:
    void act(engine::Ref* sender) override;
};

// The login-bonus calendar's claim.
class TutorialLogInGet : public TutorialTouchGuide {
public:
    static TutorialLogInGet* create();

protected:
    void act(engine::Ref* sender) override;
};

// The options' account tab.
class TutorialClickAccount : public TutorialTouchGuide {
public:
    static TutorialClickAccount* create();

protected:
    void act(engine::Ref* sender) override;
};
