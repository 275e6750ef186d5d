/*
 * Shows the player's league and animates its entrance and a promotion, choosing pictures and
 * timelines by the league number put into their names. setupWithLayer comes first, since it stores
 * the page that promoteOver reports to. Nothing waits for the entrance, but the page's tap depends
 * on the promotion's end.
 */
#include "Battle/Scene/DuelResultLeague.h"

#include "Battle/Scene/DuelResultLayer.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/RepeatForever.h"
#include "engine/scene/RotateBy.h"

DuelResultLeague* DuelResultLeague::create() { return engine::createAndInit<DuelResultLeague>(); }

void DuelResultLeague::setupWithLayer(DuelResultLayer* page, int group) {
    _page = page;
    const std::string frame =
        group == -1 ? std::string("Result_blank.png") : engine::formatText("LeaguePadL_%d.png", group);
    if (!widgets::showFrame(getChildByTag(kEmblemTag), frame))
        ENGINE_WARN("duel league: no emblem \"%s\"", frame.c_str());
}

void DuelResultLeague::playEnter(int group) {
    if (group == -1) {
        // The result is ignored, as is the one below: a missing entrance timeline holds nothing
        // up.
        widgets::runTimeline(this, "play_enter_empty");
    } else if (group >= 0 && group < kLeagueCount) {
        widgets::runTimeline(this, engine::formatText("play_enter_%d", group));
    }
}

void DuelResultLeague::playPromote(int group) {
    // 10 degrees every 0.5 s is a full turn in 18 s. It repeats without end, so it can't serve as
    // the end signal; the promotion timeline does.
    if (engine::Node* turn = getChildByTag(kTurnTag))
        turn->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, kTurnDegrees)));
    const std::string name = engine::formatText("play_promote_%d", group);
    if (widgets::runTimeline(this, name)) return;
    // A league the pad cannot show must not keep the page from its tap.
    ENGINE_WARN("duel league: no timeline \"%s\"", name.c_str());
    promoteOver();
}

void DuelResultLeague::promoteOver() {
    if (_page) _page->promoteOver();
}

engine::CallFuncHandler DuelResultLeague::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "promoteOver") return [this](engine::Node*) { promoteOver(); };
    // The name is known but needs no work, so it gets a handler that does nothing instead of an
    // empty one.
    if (name == "enterOver") return [](engine::Node*) {};
    return {};
}
