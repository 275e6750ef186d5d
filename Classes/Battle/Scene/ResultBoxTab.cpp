/*
 * Relays between the result page and its row of chests: it finds a chest by child tag, sends the
 * chests off together, and passes the end of the enter timeline up to the page, which
 * setupWithLayer must have set for the call to get through.
 */
#include "Battle/Scene/ResultBoxTab.h"

#include "Battle/Scene/BaseResult.h"
#include "Battle/Scene/ResultBox.h"
#include "Core/Widgets/WidgetSupport.h"

ResultBoxTab* ResultBoxTab::create() { return engine::createAndInit<ResultBoxTab>(); }

ResultBox* ResultBoxTab::getBox(int index) const { return dynamic_cast<ResultBox*>(getChildByTag(index)); }

void ResultBoxTab::exitAllBox() {
    // Children are picked by type, not by tag, so other nodes in the layout are passed over.
    for (engine::Node* child : getChildren()) {
        auto* box = dynamic_cast<ResultBox*>(child);
        if (!box) continue;
        box->setIsEffect(false);
        widgets::runTimeline(box, "play_exit");
    }
}

engine::MenuHandler ResultBoxTab::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

engine::CallFuncHandler ResultBoxTab::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "boxTabEnterFinish")
        return [this](engine::Node*) {
            // _page is read when the timeline fires, not when the handler is made, so a page set
            // after the layout was read still gets the call.
            if (_page) _page->boxTabEnterFinish();
        };
    return {};
}

engine::ControlHandler ResultBoxTab::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
