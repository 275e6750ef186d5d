/*
 * Turns a star count into a timeline name and tells the page when the reveal is over. The page
 * waits for that one signal, which comes from the layout's callback or, when the timeline is
 * missing, straight from playStar.
 */
#include "Battle/Scene/ResultVictoryStar.h"

#include "Battle/Scene/BaseResult.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Log.h"

ResultVictoryStar* ResultVictoryStar::create() { return engine::createAndInit<ResultVictoryStar>(); }

void ResultVictoryStar::playStar(int stars) {
    // The count becomes part of the name: 2 gives "play_star_2".
    const std::string name = engine::formatText("play_star_%d", stars);
    if (widgets::runTimeline(this, name)) return;
    // A star count the pad cannot show must not stop the page.
    ENGINE_WARN("result stars: no timeline \"%s\"", name.c_str());
    starOver();
}

// Does not report to the page itself, even when the timeline is missing, as there is no reveal to
// wait for.
void ResultVictoryStar::arrangeStar(int stars) {
    const std::string name = engine::formatText("arrange_star_%d", stars);
    if (!widgets::runTimeline(this, name)) ENGINE_WARN("result stars: no timeline \"%s\"", name.c_str());
}

void ResultVictoryStar::starOver() {
    // Without a page, as when none was set, the signal ends here.
    if (_page) _page->starOver();
}

engine::MenuHandler ResultVictoryStar::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

engine::CallFuncHandler ResultVictoryStar::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "starOver") return [this](engine::Node*) { starOver(); };
    return {};
}

engine::ControlHandler ResultVictoryStar::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
