// The hub's refreshes after pushes and confirmed changes, and the questions
// the top bar and the tutorial ask of the page stack.

#include <string>

#include "Core/Frame/UILayerNet.h"
#include "UIScene/BattleGroup/BattleBaseLayer.h"
#include "UIScene/BattleGroup/BattleLayer.h"
#include "UIScene/Collection/MagicLayer.h"
#include "UIScene/Economy/HomeLayer.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/HubPageHooks.h"
#include "UIScene/UIScene.h"

namespace {

// Brings pages that are already open up to date and answers which base page is showing. The
// refreshes take the navigator from _navLayer and other pages by their tag, then cast them to the
// class they can serve; an empty slot or another page gives null and that part is skipped. Some
// pages are told apart by class name instead, through isClass, which is false for a null node.
bool isClass(const engine::Node* node, const char* name) { return node && UIScene::classNameOf(*node) == name; }

}  // namespace

// A paused navigator is redrawn too: pausing stops its touches and frames only.
void UIScene::checkNewAchievementIcon(bool rebuild) {
    if (auto* navigator = dynamic_cast<HubNavigator*>(_navLayer)) navigator->checkNewIcon();
    if (auto* home = dynamic_cast<HomeLayer*>(getChildByTag(UI_TAG_BASE_LAYER))) home->checkNewAchievement();
    // Reopening is the rebuild, so it is done only when the achievement page is the one showing;
    // otherwise a refresh would open a page nobody asked for.
    if (rebuild && isClass(getChildByTag(UI_TAG_LAYER), "AchievementLayer")) showAchievementLayer();
}

void UIScene::checkDailyQuestLayer() {
    if (auto* quests = dynamic_cast<HubQuestPage*>(getChildByTag(UI_TAG_LAYER))) {
        quests->refreshLayer();
        quests->checkNewIcon();
    }
    if (auto* home = dynamic_cast<HomeLayer*>(getChildByTag(UI_TAG_BASE_LAYER))) home->checkNewAchievement();
}

void UIScene::checkNewMailIcon() {
    if (auto* navigator = dynamic_cast<HubNavigator*>(_navLayer)) navigator->checkNewIcon();
    if (auto* social = dynamic_cast<HubSocialPage*>(getChildByTag(UI_TAG_BASE_LAYER))) social->checkNewMail();
}

void UIScene::checkFreeSummonIcon() {
    if (auto* navigator = dynamic_cast<HubNavigator*>(_navLayer)) navigator->checkNewIcon();
    if (auto* magic = dynamic_cast<MagicLayer*>(getChildByTag(UI_TAG_BASE_LAYER))) magic->checkFreeSummon();
}

void UIScene::checkFuseAvailableIcon() {
    if (auto* navigator = dynamic_cast<HubNavigator*>(_navLayer)) navigator->checkNewIcon();
    if (auto* magic = dynamic_cast<MagicLayer*>(getChildByTag(UI_TAG_BASE_LAYER))) magic->checkFuseAvaliable();
}

void UIScene::updateNavigatorState() {
    if (auto* navigator = dynamic_cast<HubNavigator*>(_navLayer)) navigator->updateAllState();
}

void UIScene::playMailNotify() {
    // Icons come first so that they are updated even when a check below leaves the page alone.
    checkNewMailIcon();
    UILayer* page = pageWithTag(UI_TAG_LAYER);
    if (!page || page->isPaused() || !isClass(page, "MailLayer")) return;
    // A page whose net state is not idle is left as it is; a mail page that is no UILayerNet has
    // no such state and is reopened.
    if (auto* net = dynamic_cast<UILayerNet*>(page); net && net->getNetState() != NET_LAYER_IDLE) return;
    showMailLayer(false);
}

void UIScene::playFriendNotify() {
    if (auto* friends = dynamic_cast<HubFriendPage*>(getChildByTag(UI_TAG_LAYER))) friends->refreshScrollView();
}

int UIScene::getCurrentBaseLayerIndex() const {
    const engine::Node* base = getChildByTag(UI_TAG_BASE_LAYER);
    // 4 stands both for an empty slot and for a base page not matched below.
    if (!base) return 4;
    if (dynamic_cast<const HomeLayer*>(base)) return 0;
    if (dynamic_cast<const BattleBaseLayer*>(base)) return 1;
    // The casts above also accept subclasses, while the names below must match exactly, so a new
    // summon page gets 3 only once its name is added.
    const std::string name = classNameOf(*base);
    if (name == "DuelLayer") return 2;
    if (name == "SummonLayerBase" || name == "SummonDiamondLayer" || name == "SummonGoldLayer" ||
        name == "SummonVipLayer" || name == "SummonEventLayer")
        return 3;
    if (name == "SoicalLayer") return 5;
    return 4;
}

void UIScene::unDarkBattleLayer() {
    if (auto* map = dynamic_cast<BattleLayer*>(getChildByTag(UI_TAG_LAYER))) map->unDarkLayer();
}

void UIScene::closeAnimalDetailDialog() {
    UILayer* dialog = pageWithTag(UI_TAG_DIALOG);
    if (!dialog || !isClass(dialog, "AnimalDetailLayer")) return;
    // Keeps the dialog alive until closePress returns, even if closing removes it from the scene
    // and drops the scene's reference.
    engine::RefPtr<UILayer> keep(dialog);
    dialog->closePress(nullptr);
}
