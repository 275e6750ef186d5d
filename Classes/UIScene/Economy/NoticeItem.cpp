/*
 * Fills one notice row and gates its presses: the row's own enabled flag is asked before the base
 * class, and an accepted press or hold is then handed to the delegate. The row's tag doubles as
 * the notice's index, so it must be set before the per-frame update can find the right read mark.
 */
#include "UIScene/Economy/NoticeItem.h"

#include <cstdio>

#include "Core/Frame/UILayer.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"

namespace {

constexpr int kDay = 86400;
constexpr int kHour = 3600;
constexpr int kMinute = 60;

}  // namespace

NoticeItem* NoticeItem::create() { return engine::createAndInit<NoticeItem>(); }

std::string NoticeItem::ageText(int seconds) {
    if (seconds < 0) return std::string();
    // Divisions drop the rest: 59 seconds give 0 minutes, 7199 seconds give 1 hour and 86400 give
    // 1 day.
    int count = seconds / kMinute;
    const char* unit = "TIME_MINUTE";
    if (seconds >= kDay) {
        count = seconds / kDay;
        unit = "TIME_DAY";
    } else if (seconds >= kHour) {
        count = seconds / kHour;
        unit = "TIME_HOUR";
    }
    return std::to_string(count) + " " + LocalizationManager::getInstance()->getLocalStringByKey(unit);
}

void NoticeItem::setupWithNoticeDesc(const engine::VariantMap& notice) {
    // This resets the flag alone; the highlight keeps its state until setIsEnable runs.
    _enabled = true;
    char frame[64];
    std::snprintf(frame, sizeof frame, kIconFrame, engine::lookup(notice, "icon").asInt());
    widgets::showFrame(getChildByTag(kIcon), frame);
    LabelText::set(getChildByTag(kTitle), engine::lookup(notice, "title").asString());
    const int seconds = engine::lookup(notice, "time").asInt();
    if (engine::Node* age = getChildByTag(kAge)) {
        age->setVisible(seconds >= 0);
        LabelText::set(age, ageText(seconds));
    }
}

void NoticeItem::setIsEnable(bool enabled) {
    if (engine::Node* highlight = getChildByTag(kHighlight)) highlight->setVisible(!enabled);
    _enabled = enabled;
}

bool NoticeItem::itemPress() {
    // The order matters: a disabled row returns before the base class handles the press at all.
    if (!_enabled || !IconTouchItem::itemPress()) return false;
    if (UILayer* delegate = getPressDelegate()) delegate->itemPressed(this);
    return true;
}

bool NoticeItem::itemHold() {
    if (!_enabled || !IconTouchItem::itemHold()) return false;
    if (UILayer* delegate = getHoldDelegate()) delegate->itemHold(this);
    return true;
}

void NoticeItem::update(float dt) {
    IconTouchItem::update(dt);
    if (engine::Node* badge = getChildByTag(kNewBadge))
        badge->setVisible(!NetManager::getInstance()->isNoticeReadAt(getTag()));
}
