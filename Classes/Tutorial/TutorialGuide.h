#pragma once
// The frame of every click guide: its one button ("limitPress", or
// "limitPress:" for the guides that read the pressed button's tag) acts once
// on the screen below, then closes the page through the manager. The guides
// that close first override limitPress and act afterwards from what they
// copied, reading nothing of themselves once the page is gone.
//
// A guide whose screen is not open under its tag, or holds another screen
// there, performs no action and only closes.
//
// Ownership as TutorialLayer. Main thread only.

#include <string>

#include "Tutorial/TutorialTouchDialogLayer.h"
#include "Tutorial/TutorialTouchLayer.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Node.h"

template <class Base>
class TutorialGuide : public Base, public engine::LayoutSelectorResolver {
public:
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override {
        if (target != this || name != (readsSenderTag() ? "limitPress:" : "limitPress")) return {};
        return [this](engine::Ref* sender) { limitPress(sender); };
    }

    virtual void limitPress(engine::Ref* sender) {
        if (!this->limitPressBase()) return;
        act(sender);
        this->stopPage();
    }

protected:
    virtual bool readsSenderTag() const { return false; }
    // The guarded action; the page is still up.
    virtual void act(engine::Ref* /*sender*/) {}

    static int tagOf(engine::Ref* sender) {
        auto* node = dynamic_cast<engine::Node*>(sender);
        return node ? node->getTag() : -1;
    }
};

using TutorialTouchGuide = TutorialGuide<TutorialTouchLayer>;
using TutorialDialogGuide = TutorialGuide<TutorialTouchDialogLayer>;
