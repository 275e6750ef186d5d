/*
 * Requests the quest list and the quest rewards, and turns each reply into pads, player credits
 * and badges. One request is followed at a time: _asked records which message was sent and
 * messageReceieved routes the reply by it. DailyQuestManager holds the quest states that pads and
 * badges read, so it has to be updated before either is drawn. The net state and the level-up flag
 * together gate the buttons through blocked().
 */
#include "UIScene/Economy/DailyQuestLayer.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/LevelUpSetup.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "PlayerManager/AchievementManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/Economy/AchievementScroll.h"
#include "UIScene/Economy/DailyQuestPad.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/HubScreenSetup.h"
#include "UIScene/UIScene.h"

namespace {

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

// Tells a missing field from one that holds 0, which asInt alone could not do. Use the pointer
// only while body lives.
const engine::Variant* field(const engine::VariantMap& body, const char* key) {
    const engine::Variant& value = engine::lookup(body, key);
    return value.isNull() ? nullptr : &value;
}

}  // namespace

DailyQuestLayer* DailyQuestLayer::create() { return engine::createAndInit<DailyQuestLayer>(); }

void DailyQuestLayer::setupWithScene(HubScene* scene) {
    _levelUpOpen = false;
    UILayerNet::setupWithScene(scene);
    _list = dynamic_cast<AchievementScroll*>(getChildByTag(kList));
    refreshLayer();
    checkNewIcon();
}

// _asked changes only when the message was really sent; otherwise a reply still on its way would
// be handled as the wrong kind.
void DailyQuestLayer::refreshLayer() {
    if (sendNetMessage(MSG_QUEST_LIST)) _asked = MSG_QUEST_LIST;
}

void DailyQuestLayer::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    // The presence of errno marks the failure, not its value. The reply is then dropped before any
    // list or reward is taken from it.
    if (const engine::Variant* error = field(body, "errno")) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->asInt());
        return;
    }
    if (_asked == MSG_QUEST_LIST) {
        takeList(body);
        setNetState(NET_LAYER_IDLE);
    } else if (_asked == MSG_QUEST_REWARD) {
        takeClaim(body);
    }
}

// Rebuilds the row from a list of [quest id, progress, state] entries. The manager gets the list
// first because setupWithDailyID makes each pad read its state back from there.
void DailyQuestLayer::takeList(const engine::VariantMap& body) {
    const engine::VariantList list = engine::lookup(body, "list").asList();
    DailyQuestManager::getInstance()->setupQuestInfoList(list);
    if (!_list) return;
    // Sized for every entry, also one skipped below.
    _list->initContainer(static_cast<int>(list.size()));
    _list->setContentOffset(_list->maxContainerOffset(), false);
    _list->clearContainer();
    const bool monthlyCard = PlayerManager::getInstance()->monthlyCardEnabled;
    int position = 0;
    // Two passes over the list put completed quests in front and keep the server's order within
    // each group. If A and C are in progress and B is completed, the row reads B, A, C. The
    // position advances only when a pad is added, so skipped entries leave no gap.
    for (const bool completed : {true, false})
        for (const engine::Variant& entry : list) {
            const engine::VariantList& quest = entry.asList();
            if (quest.size() < 3) continue;
            const int questID = quest[0].asInt();
            if (questID == DailyQuestPad::kMonthlyCardQuest && !monthlyCard) continue;
            if ((quest[2].asInt() == DailyQuestManager::kStateCompleted) != completed) continue;
            auto* pad = dynamic_cast<DailyQuestPad*>(LayoutManager::readNodeGraph(kPadFile, this));
            if (!pad) continue;
            pad->setupWithDailyID(questID, this);
            _list->addPad(pad, questID, position++);
        }
    TutorialTriggers::raise(TutorialEvent::DailyQuestListShown);
}

// Credits a granted claim. playFinish comes first because it also marks the quest finished in the
// manager, and checkNewIcon below asks that manager whether the quest badge is still due.
void DailyQuestLayer::takeClaim(const engine::VariantMap& body) {
    const int questID = engine::lookup(body, "id").asInt();
    if (_list)
        if (auto* pad = dynamic_cast<DailyQuestPad*>(_list->getPad(questID))) pad->playFinish();
    SoundController::getInstance()->playUIButtonOKSound();

    PlayerManager* player = PlayerManager::getInstance();
    for (const engine::Variant& pair : engine::lookup(body, "equiplist").asList()) {
        const engine::VariantList& equipment = pair.asList();
        // [unique id, equipment id]; anything shorter names no equipment.
        if (equipment.size() < 2) continue;
        // The arguments are in the opposite order to the pair: [501, 20] becomes equipment id 20
        // with unique id 501.
        player->addEquipmentByEquipID(equipment[1].asInt(), equipment[0].asInt());
    }
    // Gold, jewel, exp, raidcard and rage_fruit are gains added to what the player has. Energy and
    // energytime go to setters, so they carry the new value itself and must not be summed.
    if (const engine::Variant* gold = field(body, "gold")) player->addGold(gold->asInt());
    if (const engine::Variant* jewel = field(body, "jewel")) player->addDiamond(jewel->asInt());
    if (const engine::Variant* exp = field(body, "exp")) gainExp(exp->asInt());
    if (const engine::Variant* cards = field(body, "raidcard")) player->addRaidCard(cards->asInt());
    if (const engine::Variant* energy = field(body, "energy")) player->setPlayerEnergy(energy->asInt());
    if (const engine::Variant* time = field(body, "energytime")) player->setPlayerEnergyTime(time->asInt());
    if (const engine::Variant* fruit = field(body, "rage_fruit")) player->rageFruitCount += fruit->asInt();

    checkNewIcon();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) {
        hub->checkNewAchievementIcon(false);
        if (auto* navigator = dynamic_cast<HubNavigator*>(hub->getNavLayer())) navigator->updateAllState();
    }
    setNetState(NET_LAYER_IDLE);
}

// Compares the level at the old and the new experience total and opens one pad even if several
// levels are passed. With 950 before and a gain of 100, the pad is set up with 1050. The player's
// own total is raised last, as before must be read from the old one.
void DailyQuestLayer::gainExp(int exp) {
    PlayerManager* player = PlayerManager::getInstance();
    const int before = player->getPlayerExp();
    const int after = before + exp;
    if (player->getPlayerLevelByExp(after) > player->getPlayerLevelByExp(before)) {
        engine::Node* pad = LayoutManager::readNodeGraph(LayoutManager::uiFileName(kLevelUpFile), this);
        if (auto* setup = dynamic_cast<LevelUpSetup*>(pad)) {
            pad->setTag(kLevelUp);
            setup->setupWithDelegate(this, after);
            addChild(pad);
            // Set only once the pad is on the page: if its layout fails to load, no OK button
            // would exist to clear the flag and the page would stay blocked.
            _levelUpOpen = true;
        }
    }
    player->addPlayerExp(exp);
}

void DailyQuestLayer::levelUpOkPress() {
    _levelUpOpen = false;
    removeChildByTag(kLevelUp, true);
}

void DailyQuestLayer::checkNewIcon() {
    show(getChildByTag(kQuestBadge), DailyQuestManager::getInstance()->hasNewQuest());
    show(getChildByTag(kAchievementBadge), AchievementManager::getInstance()->hasNewAchievement());
}

// Called by a pad's claim button. The blocked() test stops another claim while a request is
// pending or the level-up pad is open.
void DailyQuestLayer::getPress(int questID) {
    if (blocked()) return;
    if (sendNetMessage(MSG_QUEST_REWARD, engine::VariantMap{{"id", questID}})) _asked = MSG_QUEST_REWARD;
}

void DailyQuestLayer::goPress(int goID) {
    if (blocked()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // Most shortcuts replace this page: only the hub is used after them.
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // The codes are the pads' QuestGo values. A quest without a shortcut carries -1 and falls to
    // the default, which does nothing.
    switch (goID) {
        case 0:
            hub->showSummonLayer(0);
            // Looked up after showSummonLayer, since the node under this tag is then the summon
            // page and no longer the one shown before.
            if (auto* summon = dynamic_cast<SummonLayerSetup*>(hub->getChildByTag(UI_TAG_BASE_LAYER)))
                summon->sendSummonMessage();
            break;
        case 1:
            hub->showHomeLayer();
            hub->showBattleLayer(0);
            break;
        case 2:
            hub->showHomeLayer();
            hub->showEliteBattleLayer(0);
            break;
        case 3:
            hub->showBattleBaseLayer();
            hub->showMaterialStageBaseLayer(0);
            break;
        case 4:
            hub->showEmptyDuelLayer();
            hub->showArenaLayer();
            break;
        case 5:
            hub->showBattleBaseLayer();
            hub->showRiftLayer();
            break;
        case 6:
            hub->showGoldExchangeDialog(false);
            break;
        case 7:
            hub->showFeatExchangeDialog(false);
            break;
        case 8:
            hub->showInstantShop(this);
            break;
        default:
            break;
    }
}

void DailyQuestLayer::achievementPress(engine::Ref*) {
    if (blocked()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showAchievementLayer();
}

void DailyQuestLayer::backButtonPressed(engine::Ref*) {
    if (blocked()) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->returnHomeLayer();
}

engine::MenuHandler DailyQuestLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "achievementPress") return [this](engine::Ref* sender) { achievementPress(sender); };
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    return {};
}
