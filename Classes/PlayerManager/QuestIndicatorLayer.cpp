/*
 * Fills the quest banner's labels and removes the banner when its timeline ends. The quest's row
 * supplies text keys, which are localized and written to the labels found by tag. The layout binds
 * the end of the timeline by name through onResolveCallFuncSelector, which leads to indicatorEnd.
 */
#include "PlayerManager/QuestIndicatorLayer.h"

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "engine/base/Log.h"

namespace {

void setLabelText(engine::Node* banner, int tag, const std::string& text) {
    if (!LabelText::set(banner->getChildByTag(tag), text)) ENGINE_WARN("quest banner: no label with tag %d", tag);
}

// An empty key gives an empty text without asking the localization manager.
std::string localizedOrEmpty(const engine::VariantMap& row, const char* key) {
    const std::string textKey = engine::lookup(row, key).asString();
    return textKey.empty() ? std::string() : LocalizationManager::getInstance()->getLocalStringByKey(textKey);
}

}  // namespace

QuestIndicatorLayer* QuestIndicatorLayer::create() { return engine::createAndInit<QuestIndicatorLayer>(); }

void QuestIndicatorLayer::setupWithQuestID(int questID) {
    const engine::VariantMap row = DailyQuestManager::getInstance()->getQuestDesc(questID);
    setLabelText(this, kTitleLabelTag, localizedOrEmpty(row, "QuestTitle"));
    setLabelText(this, kDescriptionLabelTag, localizedOrEmpty(row, "QuestDes"));
}

// Removal may release the last reference to this layer, so no member should be touched after it.
void QuestIndicatorLayer::indicatorEnd(engine::Node*) { removeFromParentAndCleanup(true); }

engine::MenuHandler QuestIndicatorLayer::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

engine::CallFuncHandler QuestIndicatorLayer::onResolveCallFuncSelector(engine::Ref* target,
                                                                       const std::string& selectorName) {
    // Names are matched exactly, and a different target gets an empty handler. The returned
    // handler captures this, so it must not be called once the banner is destroyed.
    if (target != this || selectorName != "indicatorEnd") return {};
    return [this](engine::Node* node) { indicatorEnd(node); };
}

engine::ControlHandler QuestIndicatorLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
