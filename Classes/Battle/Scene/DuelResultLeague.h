#pragma once
// The duel result's league pad: the league emblem on child 1 ("Result_blank.png"
// without a league, "LeaguePadL_%d.png" otherwise), "play_enter_empty" or
// "play_enter_%d" when it enters, and "play_promote_%d" with child 0 turning
// for a promotion; the promotion's "promoteOver" tells the page. A promotion
// timeline the layout lacks is logged and tells the page at once.
//
// Ownership: built from "Elm_DuelResultLeague.uilx" inside the duel page; the
// page is not owned. Main thread only.

#include <string>

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Sprite.h"

class DuelResultLayer;

class DuelResultLeague : public engine::Sprite, public engine::LayoutSelectorResolver {
public:
    enum ChildTag { kTurnTag = 0, kEmblemTag = 1 };
    static constexpr int kLeagueCount = 5;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kTurnDegrees = 10.0f;

    static DuelResultLeague* create();

    void setupWithLayer(DuelResultLayer* page, int group);
    void playEnter(int group);
    void playPromote(int group);

    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;

private:
    void promoteOver();

    DuelResultLayer* _page = nullptr;
};
