#include "Battle/Scene/ResultFriendPad.h"

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "engine/base/Log.h"

ResultFriendPad* ResultFriendPad::create() { return engine::createAndInit<ResultFriendPad>(); }

void ResultFriendPad::setupWithFriendName(const std::string& name, int level, const engine::VariantMap& entry) {
    LabelText::set(getChildByTag(kNameTag),
                   name.empty() ? LocalizationManager::getInstance()->getLocalStringByKey("TUTORIAL_NICKNAME") : name);
    LabelText::set(getChildByTag(kLevelTag), engine::formatText("%d", level));
    // The cast gives null for a missing child or one of another type; the pad then keeps its texts
    // and skips the icon.
    if (auto* icon = dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag))) icon->setupWithFriendProp(entry);
}
