/*
 * Places pads at equal distances on one horizontal row. The three layout properties must be
 * assigned before initContainer, which derives the width from them, and before addPad, which
 * derives each place. Tag and position are separate: the position decides where a pad stands,
 * while the tag is what getPad searches for.
 */
#include "UIScene/Economy/AchievementScroll.h"

#include "engine/scene/Layer.h"

AchievementScroll* AchievementScroll::create() { return engine::createAndInit<AchievementScroll>(); }

void AchievementScroll::initContainer(int count) {
    if (engine::Layer* layer = engine::Layer::create()) {
        layer->setContentSize(engine::Size(0, 0));
        setContainer(layer);
    }
    setupContainerByCount(count);
}

void AchievementScroll::setupContainerByCount(int count) {
    // With padPosX 100, padGap 200 and 5 pads the width is 200 + 4 * 200 = 1000. The last pad
    // stands at x = 900, which leaves the same 100 at both ends.
    const int width = 2 * getPadPosX() + (count - 1) * getPadGap();
    setContentSize(engine::Size(static_cast<float>(width), getViewSize().height));
    setContentOffset(minContainerOffset(), false);
}

void AchievementScroll::clearContainer() {
    // Only the pads go; the container and its size stay ready for new ones.
    if (engine::Node* container = getContainer()) container->removeAllChildrenWithCleanup(true);
}

void AchievementScroll::addPad(engine::Node* pad, int tag, int position) {
    engine::Node* container = getContainer();
    if (!container || !pad) return;
    pad->setPosition(static_cast<float>(getPadPosX() + position * getPadGap()), static_cast<float>(getPadPosY()));
    pad->setTag(tag);
    container->addChild(pad);
}

engine::Node* AchievementScroll::getPad(int tag) const {
    engine::Node* container = getContainer();
    return container ? container->getChildByTag(tag) : nullptr;
}

bool AchievementScroll::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool AchievementScroll::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                               const engine::Variant& value) {
    if (target != this) return false;
    if (name == "padPosX")
        setPadPosX(value.asInt());
    else if (name == "padPosY")
        setPadPosY(value.asInt());
    else if (name == "padGap")
        setPadGap(value.asInt());
    else
        return false;
    return true;
}
