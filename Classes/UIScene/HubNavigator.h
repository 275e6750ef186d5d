#pragma once
// What the hub scene asks of its top bar (tag 1). The navigator page class
// derives from its page base and from this; until it exists the hub has no
// top bar (the navigator layout cannot be read) and skips these calls.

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
