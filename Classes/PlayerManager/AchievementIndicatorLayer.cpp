/*
 * Fills the achievement banner with its two texts and takes it down when its timeline ends.
 * setupWithAchID reads the table row through AchievementManager, picks the level for the value and
 * writes localized texts into labels found by tag. The timeline's callback is bound through
 * onResolveCallFuncSelector, whose handler leads to indicatorEnd.
 */
#include "PlayerManager/AchievementIndicatorLayer.h"

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "PlayerManager/AchievementManager.h"
#include "engine/base/Log.h"

namespace {

void setLabelText(engine::Node* banner, int tag, const std::string& text) {
    if (!LabelText::set(banner->getChildByTag(tag), text)) ENGINE_WARN("achievement banner: no label with tag %d", tag);
}

}  // namespace

AchievementIndicatorLayer* AchievementIndicatorLayer::create() {
    return engine::createAndInit<AchievementIndicatorLayer>();
}

void AchievementIndicatorLayer::setupWithAchID(int index, int value) {
    const engine::VariantMap row = AchievementManager::getInstance()->getAchievementDesc(index);
    const LocalizationManager* texts = LocalizationManager::getInstance();
    // With requirements 10, 50, 100 a value of 60 has reached two levels, so level is 1 and the
    // second description is shown; a value of 5 gives level 0, the first.
    const int level = AchievementManager::shownLevel(engine::lookup(row, "AchievementRequire").asList(), value);
    const engine::VariantList& descriptions = engine::lookup(row, "AchievementDesArray").asList();
    // A description list shorter than the levels shows an empty text.
    const std::string descriptionKey =
        level < static_cast<int>(descriptions.size()) ? descriptions[static_cast<std::size_t>(level)].asString() : "";
    setLabelText(this, kTitleLabelTag, texts->getLocalStringByKey(engine::lookup(row, "AchievementTitle").asString()));
    // An empty key skips the lookup and clears the label.
    setLabelText(this, kDescriptionLabelTag, descriptionKey.empty() ? "" : texts->getLocalStringByKey(descriptionKey));
}

void AchievementIndicatorLayer::indicatorEnd(engine::Node*) { removeFromParentAndCleanup(true); }

engine::MenuHandler AchievementIndicatorLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&) {
    return {};
}

engine::CallFuncHandler AchievementIndicatorLayer::onResolveCallFuncSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    if (target != this || selectorName != "indicatorEnd") return {};
    // The handler captures this without retaining it, so it may run only while the banner exists.
    return [this](engine::Node* node) { indicatorEnd(node); };
}

engine::ControlHandler AchievementIndicatorLayer::onResolveControlSelector(engine::Ref*, const std::string&) {
    return {};
}
