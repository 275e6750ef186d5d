#pragma once
// The battle's loading screen ("System_Battle_Loading_%s.uilx"): a dark
// cover with a random tip and a progress timeline per loading state. The
// display's loading uses states 0 to 4, the world's 5 to 8.
//
// Children by tag: 0 the tip picture, 1 to 3 the tip texts, 4 shown with the
// texts. Timelines "arrange_loading_0" to "arrange_loading_8".
//
// Ownership: built by the layout reader, a child of the battle scene for the
// scene's whole life. Main thread only.

#include "engine/scene/LayerColor.h"

class LoadingLayerBattle : public engine::LayerColor {
public:
    static constexpr int kMaxState = 8;
    static constexpr int kTutorialTip = 100;
    static constexpr int kTipCount = 21;

    static LoadingLayerBattle* create();
    bool init() override;

    // Runs "arrange_loading_%d" with n clamped to 0..8.
    virtual void setLoadingState(int n);
    virtual void resetLoadingState();
    // Draws a tip 0..20 after reseeding from the clock; the tutorial group
    // outside the other modes shows picture 100 without texts.
    virtual void initLoadingTip();

    int getLoadingState() const { return _state; }
    int getTip() const { return _tip; }

private:
    int _state = -1;
    int _tip = -1;
};
