#pragma once
// What the hub scene asks of its top bar (tag 1), NavigatorLayer. A hub
// whose navigator layout cannot be read has no top bar and skips these calls.

class HubNavigator {
public:
    virtual ~HubNavigator() = default;
    // Closes the detail panel.
    virtual void hideDetail() = 0;
    // Refreshes the red dots.
    virtual void checkNewIcon() = 0;
    // Redraws the bar from the player state.
    virtual void updateAllState() = 0;
};
