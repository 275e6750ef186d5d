/*
 * Runs the achievements page as a chain of single requests and replies. Set-up sizes the row and
 * asks for the list; _asked remembers which request went out, and messageReceieved uses it to pick
 * takeList or takeClaim. Both store the server's steps in AchievementManager before touching pads
 * or badges, because those read their state from there. Presses are accepted only while the net
 * state is idle.
 */
#include "UIScene/Economy/AchievementLayer.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "PlayerManager/AchievementManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/Economy/AchievementPad.h"
#include "UIScene/Economy/AchievementScroll.h"
#include "UIScene/Economy/RewardCredit.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/UIScene.h"

namespace {

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// A non-zero "errno" goes to the fatal path; false then.
bool succeeded(const engine::VariantMap& body) {
    const int number = engine::lookup(body, "errno").asInt();
    if (number == 0) return true;
    SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
    return false;
}

}  // namespace

AchievementLayer* AchievementLayer::create() { return engine::createAndInit<AchievementLayer>(); }

void AchievementLayer::setupWithScene(HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    show(getChildByTag(kQuestBadge), false);
    show(getChildByTag(kAchievementBadge), false);
    _list = dynamic_cast<AchievementScroll*>(getChildByTag(kList));
    if (_list) {
        // The width is fixed here for all achievements; takeList later clears and refills the row
        // without resizing it.
        _list->initContainer(AchievementManager::getInstance()->getAchievementCount());
        // initContainer leaves the row at its minimum offset, so the move to the maximum offset
        // has to follow it.
        _list->setContentOffset(_list->maxContainerOffset(), false);
    }
    // _asked changes only if the message was really sent; a refused send must not alter how a
    // reply is read.
    if (sendNetMessage(MSG_ACHIEVEMENT_LIST)) _asked = MSG_ACHIEVEMENT_LIST;
}

void AchievementLayer::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    if (!succeeded(body)) return;
    // Idle is restored only after a reply without an error, and before the reply is handled. The
    // press handlers below test this state.
    setNetState(NET_LAYER_IDLE);
    if (_asked == MSG_ACHIEVEMENT_LIST)
        takeList(body);
    else if (_asked == MSG_ACHIEVEMENT_REWARD)
        takeClaim(body);
}

void AchievementLayer::takeList(const engine::VariantMap& body) {
    AchievementManager* achievements = AchievementManager::getInstance();
    // Both step lists must be stored before the pads are built: each pad compares reached and
    // claimed tiers during its set-up, and canGet rests on the result.
    achievements->setupAchievementStep(engine::lookup(body, "achievementlist").asList());
    achievements->setupRewardStep(engine::lookup(body, "rewardlist").asList());
    if (_list) {
        _list->clearContainer();
        const int count = achievements->getAchievementCount();
        int position = 0;
        // Two passes over the ids, first the claimable pads, then the rest. A pad that does not
        // match the pass is not added and uses up no position. With ids 0 to 3 and only 2
        // claimable, the row reads 2, 0, 1, 3 at positions 0 to 3.
        for (const bool claimable : {true, false})
            for (int id = 0; id < count; ++id) {
                auto* pad = dynamic_cast<AchievementPad*>(LayoutManager::readNodeGraph(kPadFile, this));
                if (!pad) continue;
                pad->setupWithAchievementID(id, this);
                if (pad->canGet() != claimable) continue;
                _list->addPad(pad, id, position++);
            }
    }
    TutorialTriggers::raise(TutorialEvent::AchievementListShown);
    checkNewIcon();
}

void AchievementLayer::takeClaim(const engine::VariantMap& body) {
    SoundController::getInstance()->playUIButtonOKSound();
    const int id = engine::lookup(body, "id").asInt();
    // Stored before the claim animation starts, since the pad rereads this step in completeOver to
    // show its next tier.
    AchievementManager::getInstance()->setRewardStep(id, engine::lookup(body, "rewardstep").asInt());
    RewardCredit::credit(RewardCredit::Source::Achievement, engine::lookup(body, "type").asInt(),
                         engine::lookup(body, "goods").asList(), getScene());
    // The pad is found by achievement id, which is its tag, not by its position in the row.
    if (_list)
        if (auto* pad = dynamic_cast<AchievementPad*>(_list->getPad(id))) pad->playGetEffect();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (hub) {
        if (auto* navigator = dynamic_cast<HubNavigator*>(hub->getNavLayer())) navigator->updateAllState();
        hub->checkNewAchievementIcon(false);
    }
    checkNewIcon();

    // The list holds the branch first and the step second: [0, 5] stores step 5 for branch 0. The
    // step is stored before the tutorial manager is reset and its page started.
    const engine::VariantList& step = engine::lookup(body, "tutorialstep").asList();
    const int branch = step.size() >= 2 ? step[0].asInt() : -1;
    // A short list or a branch outside the tutorial's table names no step.
    if (branch >= 0 && branch < TutorialManager::kBranchCount) {
        PlayerManager::getInstance()->setPlayerTutorialStep(step[1].asInt(), branch);
        TutorialManager* tutorial = TutorialManager::getInstance();
        tutorial->resetTutorialManager();
        tutorial->startTutorialPage();
    }
}

void AchievementLayer::checkNewIcon() {
    show(getChildByTag(kQuestBadge), DailyQuestManager::getInstance()->hasNewQuest());
    show(getChildByTag(kAchievementBadge), AchievementManager::getInstance()->hasNewAchievement());
}

void AchievementLayer::getPress(int id) {
    // There is room for one pending request in _asked. A claim sent while another reply is awaited
    // would make that reply go to the wrong handler, so the press is dropped.
    if (getNetState() != NET_LAYER_IDLE) return;
    if (sendNetMessage(MSG_ACHIEVEMENT_REWARD, engine::VariantMap{{"id", id}})) _asked = MSG_ACHIEVEMENT_REWARD;
}

void AchievementLayer::backButtonPressed(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->returnHomeLayer();
}

void AchievementLayer::dailyTaskPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showDailyQuestLayer();
}

engine::MenuHandler AchievementLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    if (name == "dailyTaskPress") return [this](engine::Ref* sender) { dailyTaskPress(sender); };
    return {};
}
