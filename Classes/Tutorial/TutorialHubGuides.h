#pragma once
// The click guides that open hub screens.
// Each is a tutorial page whose layout names it; see TutorialGuide.

#include "Tutorial/TutorialGuide.h"

// Closes first, then opens the summon page.
class TutorialClickAltar : public TutorialTouchGuide {
public:
    static TutorialClickAltar* create();
    void limitPress(engine::Ref* sender) override;
};

// Opens the battle hub.
class TutorialClickBattle : public TutorialTouchGuide {
public:
    static TutorialClickBattle* create();

protected:
    void act(engine::Ref* sender) override;
};

// Opens the world map unless a second page is open.
class TutorialClickCampaign : public TutorialTouchGuide {
public:
    static TutorialClickCampaign* create();

protected:
    void act(engine::Ref* sender) override;
};

// Opens the challenges.
class TutorialClickCampfire : public TutorialTouchGuide {
public:
    static TutorialClickCampfire* create();

protected:
    void act(engine::Ref* sender) override;
};

// Opens the daily quests.
class TutorialClickDailyQuest : public TutorialTouchGuide {
public:
    static TutorialClickDailyQuest* create();

protected:
    void act(engine::Ref* sender) override;
};

// Opens the gold summon page on the engine's running scene.
class TutorialClickGoldLabel : public TutorialTouchGuide {
public:
    static TutorialClickGoldLabel* create();

protected:
    void act(engine::Ref* sender) override;
};

// Opens the home page.
class TutorialClickHome : public TutorialTouchGuide {
public:
    static TutorialClickHome* create();

protected:
    void act(engine::Ref* sender) override;
};

// Opens the social hub.
class TutorialClickSocial : public TutorialTouchGuide {
public:
    static TutorialClickSocial* create();

protected:
    void act(engine::Ref* sender) override;
};

// Opens the system options.
class TutorialClickSystem : public TutorialTouchGuide {
public:
    static TutorialClickSystem* create();

protected:
    void act(engine::Ref* sender) override;
};

// Opens the inventory of animals.
class TutorialClickWareHouse : public TutorialTouchGuide {
public:
    static TutorialClickWareHouse* create();

protected:
    void act(engine::Ref* sender) override;
};

// Opens the login-bonus calendar.
class TutorialLogIn : public TutorialTouchGuide {
public:
    static TutorialLogIn* create();

protected:
    void act(engine::Ref* sender) override;
};

// Only closes.
class TutorialGameCenter : public TutorialTouchGuide {
public:
    static TutorialGameCenter* create();
};

// Only closes.
class TutorialSummonClose : public TutorialTouchGuide {
public:
    static TutorialSummonClose* create();
};
