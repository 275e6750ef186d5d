#pragma once
// The duel result's cup pad: the cups before the duel, the change (gain on
// child 1 as "+%d", none or a loss on child 2), and a count of 0.5 engine
// seconds from the old count to the new one on child 0, never below 0, under
// a looping sound. Timelines of its layout: "play_enter" (fires
// "enterEnd"), "play_add_in" / "play_decline_in" (fire "startNumber"),
// "play_add_out" / "play_decline_out" (fire "endNumber", which tells the
// page). A change below 1 takes the decline timelines. A timeline the layout
// lacks is logged and its call-back runs at once, so the page goes on.
//
// Ownership: built from "Elm_DuelResultCup.uilx" inside the duel page; the
// page is not owned. Main thread only.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Sprite.h"

class DuelResultLayer;

class DuelResultCup : public engine::Sprite, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kCountTag = 0, kGainTag = 1, kLossTag = 2 };
    static constexpr float kCountSeconds = 0.5f;

    static DuelResultCup* create();
    ~DuelResultCup() override;

    void setupWithCup(int oldCup, int addCup, DuelResultLayer* page);
    void playNumber();
    void update(float dt) override;

    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;

    float getElapsed() const { return _elapsed; }
    unsigned getLoopSoundID() const { return _loopSound; }

private:
    void enterEnd();
    void startNumber();
    void endNumber();
    void showCount();
    void stopLoopSound();
    bool isDecline() const { return _addCup < 1; }
    // Runs the timeline, or (logged) the call-back it would fire.
    void play(const char* timeline, void (DuelResultCup::*fallback)());

    DuelResultLayer* _page = nullptr;
    int _oldCup = 0;
    int _addCup = 0;
    float _elapsed = 0.0f;
    unsigned _loopSound = 0;
    bool _looping = false;
};
