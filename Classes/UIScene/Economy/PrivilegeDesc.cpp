/*
 * Redraws the whole page for a level: the timeline for its place in the range, the neighbouring
 * badges, its own badge and the description lines. The arrow handlers just ask for the level
 * before or after _vipLevel and leave the limits to setupWithVipLevel.
 */
#include "UIScene/Economy/PrivilegeDesc.h"

#include <algorithm>

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Log.h"

namespace {

// Two digits with a leading zero: level 7 gives "Label_shop_vip_07.png".
std::string badge(int level) { return engine::formatText("Label_shop_vip_%02d.png", level); }

}  // namespace

PrivilegeDesc* PrivilegeDesc::create() { return engine::createAndInit<PrivilegeDesc>(); }

engine::MenuHandler PrivilegeDesc::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "leftPress") return [this](engine::Ref* sender) { leftPress(sender); };
    if (name == "rightPress") return [this](engine::Ref* sender) { rightPress(sender); };
    return {};
}

void PrivilegeDesc::setupWithVipLevel(int level) {
    // Level 0 becomes 1 and 16 becomes 15. The branches below rely on this, so no badge is asked
    // for outside the range.
    const int page = std::clamp(level, kFirstPage, kLastPage);
    _vipLevel = page;
    engine::Node* left = getChildByTag(kLeftBadge);
    engine::Node* right = getChildByTag(kRightBadge);
    if (page == kFirstPage) {
        widgets::runTimeline(this, "arrange_first");
        if (left) left->setVisible(false);
        widgets::showFrame(right, badge(page + 1));
    } else if (page == kLastPage) {
        widgets::runTimeline(this, "arrange_last");
        widgets::showFrame(left, badge(page - 1));
        if (right) right->setVisible(false);
    } else {
        widgets::runTimeline(this, "arrange_normal");
        widgets::showFrame(left, badge(page - 1));
        widgets::showFrame(right, badge(page + 1));
    }
    widgets::showFrame(getChildByTag(kBadge), badge(page));
    LocalizationManager* texts = LocalizationManager::getInstance();
    // Children count from 0 but keys from 1: on page 3, child 10 gets "VIP_DES_3_LINE_1" and child
    // 18 gets "VIP_DES_3_LINE_9".
    for (int i = 0; i < kLines; ++i)
        LabelText::set(getChildByTag(kFirstLine + i),
                       texts->getLocalStringByKey(engine::formatText("VIP_DES_%d_LINE_%d", page, i + 1)));
}

void PrivilegeDesc::leftPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    // On the first page this asks for level 0, which is clamped and draws page 1 again.
    setupWithVipLevel(_vipLevel - 1);
}

void PrivilegeDesc::rightPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    setupWithVipLevel(_vipLevel + 1);
}
