#pragma once
// What the hub's refreshes ask of pages of later screens, each implemented
// by the page class named. The hub finds them by these types, so a page not
// built yet is simply not refreshed.

// The daily-quest page (tag 11): its list and badges after a quest change.
class HubQuestPage {
public:
    virtual ~HubQuestPage() = default;
    virtual void refreshLayer() = 0;
    virtual void checkNewIcon() = 0;
};

// The social base page (tag 10): its new-mail badge.
class HubSocialPage {
public:
    virtual ~HubSocialPage() = default;
    virtual void checkNewMail() = 0;
};

// A friend list page (tag 11): its rows after a friend push.
class HubFriendPage {
public:
    virtual ~HubFriendPage() = default;
    virtual void refreshScrollView() = 0;
};
