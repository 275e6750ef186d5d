/*
 * Sets up the tabs, marks and background shared by the summon pages from the player's state, and
 * turns a tab press into a request to the hub for another page. The embedding page calls
 * setupWithScene with its own kind, may then replace the background, and calls eventDisplayReset
 * again when new event-draw info arrives.
 */
#include "UIScene/Collection/SummonLayer.h"

#include "Core/DataManager.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/controls/SpriteTexture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"

SummonLayer* SummonLayer::create() { return engine::createAndInit<SummonLayer>(); }

engine::Node* SummonLayer::getTab(int kind) const {
    // Tabs are grandchildren, reached through the menu; null comes back if either the menu or the
    // tab is absent, and callers test for it.
    engine::Node* tabs = getChildByTag(kTabsTag);
    return tabs ? tabs->getChildByTag(kind) : nullptr;
}

void SummonLayer::setupWithScene(HubScene* scene, int kind) {
    UILayerNet::setupWithScene(scene);
    if (engine::Node* tabs = getChildByTag(kTabsTag))
        for (engine::Node* tab : tabs->getChildren())
            if (auto* item = dynamic_cast<engine::MenuItem*>(tab)) item->setEnabled(item->getTag() != kind);
    PlayerManager* player = PlayerManager::getInstance();
    const engine::VariantList& vips = DataManager::getInstance()->getArrayByFileName("VipList.plist");
    // A negative VIP level counts as 0. The level is the row index, and a level past the table's
    // end hides the tab.
    const std::size_t level = static_cast<std::size_t>(std::max(0, player->getVipLevel()));
    const bool vipDraw = level < vips.size() && vips[level].at("VipLuckyDrawOn").asBool();
    if (engine::Node* vip = getTab(kVipTab)) vip->setVisible(vipDraw);
    eventDisplayReset();
    // The limit is the one the pages use for the free button: 0 seconds left shows the mark, 1
    // second hides it.
    if (engine::Node* mark = getChildByTag(kDiamondMarkTag)) mark->setVisible(player->getNextFreeDrawTime() < 1);
    if (engine::Node* mark = getChildByTag(kGoldMarkTag)) mark->setVisible(player->getNextFreeGoldDrawTime() < 1);
}

void SummonLayer::eventDisplayReset() {
    if (engine::Node* event = getTab(kEventTab)) event->setVisible(PlayerManager::getInstance()->isEventDrawEnable());
}

bool SummonLayer::setBackgroundFrame(const std::string& path) {
    auto* background = dynamic_cast<engine::Sprite*>(getChildByTag(kBackgroundTag));
    // A missing sprite is logged and reported as false, so the caller can go on with the page.
    if (!background) {
        ENGINE_WARN("summon page: no background sprite for %s", path.c_str());
        return false;
    }
    return engine::setSpriteTexture(background, path);
}

// The four tab handlers meet here and differ only in the kind. Without a hub as the scene, the
// press just plays its sound.
void SummonLayer::showKind(int kind) {
    SoundController::getInstance()->playUIButtonOKSound();
    // The new page replaces the one holding this strip.
    engine::RefPtr<SummonLayer> keep(this);
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showSummonLayer(kind);
}

void SummonLayer::diamondButtonPress(engine::Ref*) { showKind(kDiamondTab); }
void SummonLayer::goldButtonPress(engine::Ref*) { showKind(kGoldTab); }
void SummonLayer::vipButtonPress(engine::Ref*) { showKind(kVipTab); }
void SummonLayer::eventButtonPress(engine::Ref*) { showKind(kEventTab); }

engine::MenuHandler SummonLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "diamondButtonPress") return [this](engine::Ref* sender) { diamondButtonPress(sender); };
    if (name == "goldButtonPress") return [this](engine::Ref* sender) { goldButtonPress(sender); };
    if (name == "vipButtonPress") return [this](engine::Ref* sender) { vipButtonPress(sender); };
    if (name == "eventButtonPress") return [this](engine::Ref* sender) { eventButtonPress(sender); };
    return {};
}
