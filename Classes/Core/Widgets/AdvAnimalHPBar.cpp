/*
 * Turns a health rate into a content picture, a foreground state and a timeline, then lets ClipBar
 * apply the rate itself. Property names it does not know are passed on to ClipBar.
 */
#include "Core/Widgets/AdvAnimalHPBar.h"

AdvAnimalHPBar* AdvAnimalHPBar::create() { return engine::createAndInit<AdvAnimalHPBar>(); }

bool AdvAnimalHPBar::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                            const engine::Variant& value) {
    if (target != this) return false;
    if (name == "contentHalfName")
        setContentHalfName(value.asString());
    else if (name == "contentQuarterName")
        setContentQuarterName(value.asString());
    else
        return ClipBar::onAssignCustomProperty(target, name, value);
    return true;
}

void AdvAnimalHPBar::setBarRate(float rate) {
    // Both limits are exclusive: 0.25 still shows the half picture and 0.5 the full one.
    if (rate < 0.25f)
        showContentFrame(getContentQuarterName());
    else if (rate < 0.5f)
        showContentFrame(getContentHalfName());
    else
        showContentFrame(getContentName());
    if (engine::Node* foreground = getChildByTag(kForegroundTag)) foreground->setVisible(rate > 0.0f);
    widgets::runTimeline(this, rate > 0.0f ? "arrange_normal" : "arrange_dead");
    ClipBar::setBarRate(rate);
}
