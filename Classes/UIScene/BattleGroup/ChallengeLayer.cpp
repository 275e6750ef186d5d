/*
 * Builds the scrolling challenge list, requests the stage of a pressed cell and turns the reply
 * into a running challenge. itemPressed stores the chosen stage before sending, and
 * messageReceieved relies on that stored stage to fill the challenge manager before it changes the
 * scene. Presses and closing are accepted just while the net state is idle.
 */
#include "UIScene/BattleGroup/ChallengeLayer.h"

#include "Core/Frame/HubScene.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/ContentScrollView.h"
#include "GameModes/ChallengeManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/ChallengeIconItem.h"
#include "UIScene/BattleGroup/ReplyFields.h"
#include "engine/base/Log.h"

namespace {

constexpr int kStageListTag = 0;

// The cast gives null both for an unreadable layout and for a root node of another class, so
// callers must test the result.
ChallengeIconItem* readCell() {
    auto* cell =
        dynamic_cast<ChallengeIconItem*>(LayoutManager::readNodeGraph(ChallengeIconItem::kLayoutFile, nullptr));
    if (!cell) ENGINE_WARN("challenge list: %s cannot be read", ChallengeIconItem::kLayoutFile);
    return cell;
}

}  // namespace

ChallengeLayer* ChallengeLayer::create() { return engine::createAndInit<ChallengeLayer>(); }

engine::MenuHandler ChallengeLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "closePress") return [this](engine::Ref* sender) { closePress(sender); };
    return {};
}

void ChallengeLayer::setupWithScene(HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    _selectedStage = -1;
    // Has to be found before initScrollView, which returns at once without a list.
    _stageList = dynamic_cast<ContentScrollView*>(getChildByTag(kStageListTag));
    initScrollView();
}

void ChallengeLayer::initScrollView() {
    if (!_stageList) return;
    const int count = ChallengeManager::getInstance()->getTotalCountOfChallengeStage();
    // One slot more than there are stages, for the closing cell: 8 stages give 9 slots, and the
    // closing cell takes slot 8.
    _stageList->initContainer(count + 1);
    _stageList->setContentOffset(_stageList->maxContainerOffset(), false);
    for (int stage = 0; stage < count; ++stage) {
        ChallengeIconItem* cell = readCell();
        // A failed read ends the build: the cells added so far stay, and no closing cell follows.
        if (!cell) return;
        cell->setupByStageID(stage);
        _stageList->addItem(cell);
        cell->setPressDelegate(this);
        cell->setHoldDelegate(nullptr);
        cell->setContainerDelegate(_stageList);
        _stageList->arrangeItemOrder(stage, stage);
    }
    ChallengeIconItem* last = readCell();
    if (!last) return;
    last->setupLockStage();
    // The tag is one past the last stage, so it matches no stage id.
    last->setTag(count);
    _stageList->addItem(last);
    last->setContainerDelegate(_stageList);
    last->setPressDelegate(nullptr);
    _stageList->arrangeItemOrder(count, count);
}

// Calls itemPressed directly, so the cell's own touch flag and press test are not consulted; the
// caller must name a playable stage.
void ChallengeLayer::pressItem(int stage) {
    if (!_stageList) return;
    if (auto* cell = dynamic_cast<ChallengeIconItem*>(_stageList->getItemByTag(stage))) itemPressed(cell);
}

void ChallengeLayer::itemPressed(IconTouchItem* cell) {
    if (getNetState() != NET_LAYER_IDLE || !cell) return;
    ChallengeManager* challenges = ChallengeManager::getInstance();
    // The reset comes before the level is read and the request is sent, so the new attempt does
    // not start from the last one's record.
    challenges->resetChallengeManager();
    SoundController::getInstance()->playUIButtonOKSound();
    _selectedStage = cell->getTag();
    const int level = challenges->getCurrentLevelOfStageID(_selectedStage);
    // Stage and level share one number: stage 2 at level 3 sends 203. The numbers stay distinct as
    // long as levels remain below 100.
    sendNetMessage(
        MSG_ENTER_STAGE,
        engine::VariantMap{
            {"stageid", level + _selectedStage * 100}, {"partner", -1}, {"teamid", -1}, {"type", kChallengeStageType}});
}

void ChallengeLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap reply = net->getReceieveBody();
    // A fatal error ends the handling before the page goes back to idle or the challenge record is
    // touched.
    if (replies::raiseFatalError(reply)) return;
    setNetState(NET_LAYER_IDLE);
    if (net->getReceievePara() != MSG_ENTER_STAGE) return;
    ChallengeManager* challenges = ChallengeManager::getInstance();
    // The three lists are told apart by position, so their order must stay normal, bonus, boss.
    challenges->setupChallengeLevelLootBase(engine::VariantList{
        replies::listOf(reply, "normallist"), replies::listOf(reply, "bounslist"), replies::listOf(reply, "bosslist")});
    PlayerManager* player = PlayerManager::getInstance();
    // The present values serve as fallbacks for fields the reply lacks.
    player->setPlayerEnergy(replies::intOf(reply, "energy", player->getPlayerEnergy()));
    player->setPlayerEnergyTime(replies::intOf(reply, "energytime", player->getPlayerEnergyTime()));
    challenges->setIsRuningChallenge(true);
    // Stage and level are set before the status setup and the stage entry, and the scene changes
    // last, once the challenge record is complete.
    challenges->currentStageID = _selectedStage;
    challenges->currentLevelID = challenges->getCurrentLevelOfStageID(_selectedStage);
    challenges->setupChallengeStatus();
    challenges->enterChallengeStage(_selectedStage);
    SceneManager::getInstance()->changeBattleScene();
}

void ChallengeLayer::closePress(engine::Ref*) {
    // Leaving is refused while a request is pending, so the page is still there for its reply.
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (_scene) _scene->showHomeLayer();
}
