/*
 * Runs the stage pop-up: it shows a stage's stars, cost, enemies and loot, and leads to the team
 * page or back to the stage lists. setupWithScene stores the stage, resets its state and picks a
 * timeline and tables by stage type; the setup methods fill _stageRow and _lootList, which the
 * drawing and the hold panels read later. battlePress copies the choice into AdventureManager
 * before the team page opens. Replies arrive in messageReceieved, which sorts them by message id.
 */
#include "UIScene/BattleGroup/StageLayer.h"

#include <string>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/HoldTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "GameModes/AdvCondition.h"
#include "GameModes/AdventureManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/BattleGroup/AnimalStageDescPad.h"
#include "UIScene/BattleGroup/MaterialStageDescPad.h"
#include "UIScene/BattleGroup/StageAnimal.h"
#include "UIScene/BattleGroup/StageItem.h"
#include "UIScene/BattleGroup/TableRow.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"

using tablerow::at;

namespace {

constexpr int kEventTeam = 9;
// Material stages take their team number from the stage: stage 2 gives team 5. Normal and elite
// stages share team 0.
constexpr int kMaterialTeamBase = 3;
constexpr int kEventListTag = 100;

void showTag(engine::Node* parent, int tag, bool visible) {
    // A null parent or a missing child is skipped, so callers can pass the result of getChildByTag
    // unchecked.
    if (engine::Node* node = parent ? parent->getChildByTag(tag) : nullptr) node->setVisible(visible);
}

}  // namespace

StageLayer* StageLayer::create() { return engine::createAndInit<StageLayer>(); }

bool StageLayer::init() {
    if (!UILayerNet::init()) return false;
    setOpacity(255);
    return true;
}

void StageLayer::setupWithScene(HubScene* scene, int world, int stage, int level, StageType stageType) {
    UILayerNet::setupWithScene(scene);
    _world = world;
    _stage = stage;
    _level = level;
    _stageType = stageType;
    // The -1 stays when the stage has no limit or condition of its own; readQuestStage overwrites
    // it when the table names one.
    _stageLimitID = -1;
    _condition = -1;
    _autoBattle = false;
    if (stageType == STAGE_TYPE_EVENT)
        _teamNumber = kEventTeam;
    else if (stageType == STAGE_TYPE_MATERIAL)
        _teamNumber = stage + kMaterialTeamBase;
    else
        _teamNumber = 0;

    // Holds on these areas come back to itemHoldStart, which tells them apart by tag.
    for (int tag : {40, 41, 42, 43, 44, 50, 51, 52, 53, 54, 60})
        if (auto* area = dynamic_cast<HoldTouchItem*>(getChildByTag(tag))) area->setItemDelegate_(this);
    // Ending a hold hides all three panels, so the pop-up starts with none open.
    itemHoldEnd();

    AccountManager* account = AccountManager::sharedAccountManager();
    switch (stageType) {
        case STAGE_TYPE_NORMAL: {
            // Three stars bring the raid layout. setupNormalStage repeats this test to decide
            // whether the raid card count is filled in, so both places need the same threshold.
            const bool raid = PlayerManager::getInstance()->getLevelStar(getStageKey()) >= 3;
            widgets::runTimeline(this, raid ? "arrange_normal_raid" : "arrange_normal");
            if (raid) {
                const bool sweepTen = at(DataManager::getInstance()->getArrayByFileName("VipList.plist"),
                                         PlayerManager::getInstance()->getVipLevel())["SweepTenOn"]
                                          .asBool();
                // The raid timeline has already run; the ten-sweep entry and its cost are then
                // hidden together for a VIP level without it.
                if (!sweepTen) {
                    engine::Node* menu = getChildByTag(kMenuTag);
                    showTag(menu, kSweepTenTag, false);
                    showTag(menu, kSweepTenCostTag, false);
                }
            }
            const int boss = bossIndex();
            // A negative index marks a stage without a boss, which takes the game-wide default; a
            // boss stage uses the switch saved for its world and boss.
            _autoBattle = boss < 0 ? DataManager::getInstance()->getConstantParam("AUTO_BATTLE_DEFAULT_ENABLE").asBool()
                                   : account->getAdvAuotBattle(world, boss);
            setupNormalStage();
            break;
        }
        case STAGE_TYPE_ELITE: {
            const bool raid = PlayerManager::getInstance()->getEliteStar(getStageKey()) >= 3;
            widgets::runTimeline(this, raid ? "arrange_elite_raid" : "arrange_elite");
            _autoBattle = account->getAdvAuotEliteBattle(world, stage);
            setupEliteStage();
            break;
        }
        case STAGE_TYPE_MATERIAL:
            widgets::runTimeline(this, "arrange_material");
            _autoBattle = account->getAdvAuotMaterialBattle(stage, level);
            setupMaterialStage();
            break;
        default:
            // Event stages reuse the material layout and load no saved switch, so auto battle
            // starts off.
            widgets::runTimeline(this, "arrange_material");
            setupEventStage();
            break;
    }
    // This has to follow the switch, because the branches above may set _autoBattle; the call
    // clears it when auto battle is not allowed and shows the matching button.
    switchAutoBattleButtonState();
    // Opening the one stage named by this parameter also sends a tutorial step; its reply goes to
    // takeTutorialStep.
    if (DataManager::getInstance()->getConstantParam("LEVELPAD_ENTER_LEVEL").asInt() == getStageKey())
        sendNetMessage(MSG_TUTORIAL_STEP, engine::VariantMap{{"tutorialsteptype", kLevelPadStepType}});
}

int StageLayer::bossIndex() const {
    return AdventureManager::getInstance()->getAdvBossIndexByStageType(STAGE_TYPE_NORMAL, _world, _stage);
}

void StageLayer::setupNormalStage() {
    DataManager* data = DataManager::getInstance();
    // The table is nested by world, stage and level. The row is kept as a member because a hold
    // looks the enemy group up again after setup.
    _stageRow = at(at(at(data->getArrayByFileName("AdvIndex.plist"), _world), _stage), _level).asMap();
    _lootList = at(at(at(data->getArrayByFileName("LootResultList.plist"), _world), _stage), _level)["LevelResultArray"]
                    .asList();
    if (PlayerManager::getInstance()->getLevelStar(getStageKey()) < 3)
        arrangeNormalDisplay();
    else
        arrangeNormalRaidDisplay();
}

void StageLayer::setupEliteStage() {
    DataManager* data = DataManager::getInstance();
    _stageRow = at(at(at(data->getArrayByFileName("AdvEliteIndex.plist"), _world), _stage), _level).asMap();
    _lootList =
        at(at(at(data->getArrayByFileName("EliteLootResultList.plist"), _world), _stage), _level)["LevelResultArray"]
            .asList();
    if (PlayerManager::getInstance()->getEliteStar(getStageKey()) < 3)
        arrangeNormalDisplay();
    else
        arrangeNormalRaidDisplay();
    // The attempts come from the server; until the reply arrives _eliteAttempts keeps its earlier
    // value.
    sendNetMessage(MSG_CHALLENGE_TIMES, engine::VariantMap{{"stageidlist", engine::VariantList{getStageKey()}}});
}

void StageLayer::readQuestStage(const char* indexTable, const char* lootTable) {
    DataManager* data = DataManager::getInstance();
    // These tables have no world level: the first index is the stage. Limit and condition belong
    // to the whole stage, while the row read below belongs to one level.
    const engine::Variant& stageEntry = at(data->getArrayByFileName(indexTable), _stage);
    if (!stageEntry["StageLimitID"].isNull()) _stageLimitID = stageEntry["StageLimitID"].asInt();
    if (!stageEntry["AdvConditionID"].isNull()) _condition = stageEntry["AdvConditionID"].asInt();
    _stageRow = at(stageEntry["LevelSchemeArray"], _level).asMap();
    _lootList = at(at(data->getArrayByFileName(lootTable), _stage), _level)["LevelResultArray"].asList();
    arrangeNormalDisplay();
}

void StageLayer::setupMaterialStage() { readQuestStage("QuestIndex.plist", "QuestLootResultList.plist"); }
void StageLayer::setupEventStage() { readQuestStage("EventIndex.plist", "EventLootResultList.plist"); }

int StageLayer::starsOfStage() const {
    const PlayerManager* player = PlayerManager::getInstance();
    if (_stageType == STAGE_TYPE_ELITE) return player->getEliteStar(getStageKey());
    if (_stageType == STAGE_TYPE_NORMAL) return player->getLevelStar(getStageKey());
    // Material and event stages count as zero stars, so all three star marks are hidden.
    return 0;
}

void StageLayer::arrangeNormalDisplay() {
    const int stars = starsOfStage();
    // With 2 stars, marks 0 and 1 pass the test (2 >= 1, 2 >= 2) and mark 2 does not.
    for (int star = 0; star < 3; ++star) showTag(this, kFirstStarTag + star, stars >= star + 1);
    LabelText::set(getChildByTag(kNameTag), LocalizationManager::getInstance()->getLocalStringByKey(
                                                engine::lookup(_stageRow, "LevelName").asString()));
    // battlePress compares this stored cost with the player's energy.
    _energyCost = engine::lookup(_stageRow, "LevelCost").asInt();
    LabelText::set(getChildByTag(kCostTag), std::to_string(_energyCost));

    const engine::Variant& enemies = at(DataManager::getInstance()->getArrayByFileName("GroupList.plist"),
                                        engine::lookup(_stageRow, "GroupID").asInt())["GroupArray"];
    for (int i = 0; i < kSlots; ++i) {
        auto* portrait = dynamic_cast<StageAnimal*>(getChildByTag(kFirstAnimalTag + i));
        engine::Node* levelLabel = getChildByTag(kFirstLevelTag + i);
        // A group may have fewer enemies than there are slots; with 3 enemies, slots from index 3
        // on hide both portrait and level label.
        if (static_cast<std::size_t>(i) >= enemies.size()) {
            if (portrait) portrait->setVisible(false);
            if (levelLabel) levelLabel->setVisible(false);
            continue;
        }
        const engine::Variant& enemy = at(enemies, i);
        if (portrait)
            portrait->setupWithAnimalID(enemy["AnimalID"].asInt(), enemy["RareLevel"].asInt(),
                                        enemy["StarLevel"].asInt());
        // Levels are stored from zero: BrainLevel 0 is shown as "LV 1".
        LabelText::set(levelLabel, engine::formatText("LV %d", enemy["BrainLevel"].asInt() + 1));
    }
    for (int i = 0; i < kSlots; ++i) {
        auto* icon = dynamic_cast<StageItem*>(getChildByTag(kFirstItemTag + i));
        if (!icon) continue;
        if (static_cast<std::size_t>(i) >= _lootList.size()) {
            icon->setVisible(false);
            continue;
        }
        const engine::Variant& loot = _lootList[static_cast<std::size_t>(i)];
        icon->setupWithItemType(loot["TypeID"].asInt(), loot["ItemID"].asInt());
    }
}

void StageLayer::arrangeNormalRaidDisplay() {
    // The raid view is the normal view plus the raid card count, so a change to the normal drawing
    // reaches both.
    arrangeNormalDisplay();
    LabelText::set(getChildByTag(kRaidCardTag), std::to_string(PlayerManager::getInstance()->getRaidCard()));
}

void StageLayer::switchAutoBattleButtonState() {
    const bool allowed = PlayerManager::getInstance()->canAutoBattle();
    // Hiding the buttons alone would not do: battlePress would still pass on a switch saved as
    // true.
    if (!allowed) _autoBattle = false;
    engine::Node* menu = getChildByTag(kMenuTag);
    showTag(menu, kAutoOnTag, allowed && _autoBattle);
    showTag(menu, kAutoOffTag, allowed && !_autoBattle);
}

void StageLayer::setupChanllengeTime(int attempts) {
    _eliteAttempts = attempts;
    LabelText::set(getChildByTag(kEliteCountTag), std::to_string(attempts));
}

void StageLayer::recordLastBattleByFinalID(int stageKey) {
    AccountManager* account = AccountManager::sharedAccountManager();
    if (_stageType == STAGE_TYPE_NORMAL)
        account->setLastNormalBattleStageID(stageKey);
    else if (_stageType == STAGE_TYPE_ELITE)
        account->setLastEliteBattleStageID(stageKey);
    else
        return;
    // Material and event stages have returned above, so nothing is saved for them.
    account->saveData();
}

void StageLayer::battlePress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController* sound = SoundController::getInstance();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    // Attempts are checked before energy: an elite stage with none left offers the attempts dialog
    // even if energy is short too.
    if (_stageType == STAGE_TYPE_ELITE && _eliteAttempts < 1) {
        sound->playUIButtonCancelSound();
        if (hub) hub->showEliteCountDialog();
        return;
    }
    // Energy equal to the cost is enough: 6 against a cost of 6 goes on, 5 opens the energy
    // dialog. Nothing is deducted here.
    if (PlayerManager::getInstance()->getPlayerEnergy() < _energyCost) {
        sound->playUIButtonCancelSound();
        if (hub) hub->showEnergyDialog(true);
        return;
    }
    sound->playUIButtonOKSound();
    AdventureManager* adventure = AdventureManager::getInstance();
    // The whole choice is handed over before showTeamBuildPVELayer, so the team page opens with
    // the stage already in AdventureManager. _condition can still be -1 here.
    adventure->setupAdvWorldID(_world);
    adventure->setupAdvStageID(_stage);
    adventure->setupAdvLevelID(_level);
    adventure->setupAdvStageType(_stageType);
    adventure->setupAdvCondition(static_cast<AdvCondition>(_condition));
    adventure->setupAdvGroupID(_teamNumber);
    adventure->setEnableAutoBattle(_autoBattle);
    recordLastBattleByFinalID(getStageKey());
    if (hub) hub->showTeamBuildPVELayer(getStageKey(), _stageType, _teamNumber, _stageLimitID);
}

void StageLayer::autoBattlePress(engine::Ref*) {
    _autoBattle = !_autoBattle;
    AccountManager* account = AccountManager::sharedAccountManager();
    // This turns false when no account setting takes the new value. On an event stage or a normal
    // stage without a boss, the switch therefore lasts only for this pop-up and saveData is
    // skipped.
    bool stored = true;
    if (_stageType == STAGE_TYPE_NORMAL) {
        // Only boss stages remember their switch.
        const int boss = bossIndex();
        if (boss >= 0)
            account->setAdvAutoBattle(_autoBattle, _world, boss);
        else
            stored = false;
    } else if (_stageType == STAGE_TYPE_ELITE) {
        account->setAdvEliteAutoBattle(_autoBattle, _world, _stage);
    } else if (_stageType == STAGE_TYPE_MATERIAL) {
        account->setAdvMaterialAutoBattle(_autoBattle, _stage, _level);
    } else {
        stored = false;
    }
    if (stored) account->saveData();
    switchAutoBattleButtonState();
}

void StageLayer::backPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    AdventureManager::getInstance()->resetAdvBack();
    SoundController::getInstance()->playUIButtonCancelSound();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // The hub call may drop this pop-up; the reference keeps it alive until the method returns.
    engine::RefPtr<StageLayer> keep(this);
    PlayerManager* player = PlayerManager::getInstance();
    switch (_stageType) {
        case STAGE_TYPE_NORMAL:
            // World and stage are remembered but the level goes back to 0. Normal and elite stages
            // keep separate positions, so leaving one does not move the other.
            player->setLastWorld(static_cast<uint32_t>(_world));
            player->setLastStage(static_cast<uint32_t>(_stage));
            player->setLastLevel(0);
            hub->showBattleLayerWithFocusStageID(_world, _stage);
            break;
        case STAGE_TYPE_ELITE:
            player->setLastEliteWorld(static_cast<uint32_t>(_world));
            player->setLastEliteStage(static_cast<uint32_t>(_stage));
            player->setLastEliteLevel(0);
            hub->showEliteBattleLayerWithFocusStageID(_world, _stage);
            break;
        case STAGE_TYPE_MATERIAL:
            hub->showMaterialStageBaseLayer(_stage);
            break;
        default:
            // Events share the material list page, opened with 100 in place of a stage number.
            hub->showMaterialStageBaseLayer(kEventListTag);
            break;
    }
}

void StageLayer::placePanelOver(engine::Node* panel, engine::Node* area) {
    // Half of each height puts the panel's lower edge on the area's upper edge when both are
    // anchored at their centre: heights of 80 and 120 give 40 + 60 = 100.
    const float rise = area->getContentSize().height / 2 + panel->getContentSize().height / 2;
    panel->setPosition(area->getPosition() + engine::Vec2(0.0f, rise));
    panel->setVisible(true);
}

void StageLayer::itemHoldStart(HoldTouchItem* area) {
    if (!area) return;
    // The tag's range tells which kind of panel to show, and its distance from the first tag of
    // that range is the index into the enemies or the loot.
    const int tag = area->getTag();
    if (tag >= kFirstAnimalHoldTag && tag < kFirstAnimalHoldTag + kSlots) {
        const engine::Variant& enemies = at(DataManager::getInstance()->getArrayByFileName("GroupList.plist"),
                                            engine::lookup(_stageRow, "GroupID").asInt())["GroupArray"];
        const std::size_t index = static_cast<std::size_t>(tag - kFirstAnimalHoldTag);
        auto* pad = dynamic_cast<AnimalStageDescPad*>(getChildByTag(kAnimalPadTag));
        // The area of an empty slot still reports holds, so an index past the end of the list
        // shows nothing.
        if (index >= enemies.size() || !pad) return;
        pad->setupWithAnimalID(enemies.at(index)["AnimalID"].asInt(), enemies.at(index)["RareLevel"].asInt());
        placePanelOver(pad, area);
    } else if (tag >= kFirstItemHoldTag && tag < kFirstItemHoldTag + kSlots) {
        const std::size_t index = static_cast<std::size_t>(tag - kFirstItemHoldTag);
        auto* pad = dynamic_cast<MaterialStageDescPad*>(getChildByTag(kMaterialPadTag));
        if (index >= _lootList.size() || !pad) return;
        const engine::Variant& loot = _lootList[index];
        const int type = loot["TypeID"].asInt();
        // Only materials and rage fruit have a material row to show.
        if (type != 5 && type != 11) return;
        pad->setupWithMaterialID(loot["ItemID"].asInt());
        placePanelOver(pad, area);
    } else if (tag == kExtraHoldTag) {
        showTag(this, kExtraPanelTag, true);
    }
}

// All panels are hidden whichever was open, so this can also be called when none is showing, as
// setupWithScene does.
void StageLayer::itemHoldEnd() {
    showTag(this, kAnimalPadTag, false);
    showTag(this, kMaterialPadTag, false);
    showTag(this, kExtraPanelTag, false);
}

void StageLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap body = net->getReceieveBody();
    // An errno ends the handling here: the state is not set back to idle, so this reply does not
    // release battlePress and backPress.
    if (body.count("errno")) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, engine::lookup(body, "errno").asInt());
        return;
    }
    setNetState(NET_LAYER_IDLE);
    // One method receives the replies to several requests, so the message id decides who reads the
    // body; an id not listed only sets the state to idle.
    switch (net->getReceievePara()) {
        case MSG_CHALLENGE_TIMES:
            takeChallengeTimes(body);
            break;
        case MSG_TUTORIAL_STEP:
            takeTutorialStep(body);
            break;
        case MSG_RAID:
            takeRaid(body);
            break;
        default:
            break;
    }
}

void StageLayer::takeChallengeTimes(const engine::VariantMap& body) {
    const engine::Variant& times = engine::lookup(body, "challengetimes");
    // An empty or missing list keeps what is shown.
    if (!times.isList() || times.size() == 0) {
        ENGINE_WARN("stage pop-up: no attempts in the reply for %d", getStageKey());
        return;
    }
    // The request names a single stage, so its attempts are the first entry.
    setupChanllengeTime(times.at(std::size_t{0}).asInt());
}

void StageLayer::takeTutorialStep(const engine::VariantMap& body) {
    const engine::Variant& pair = engine::lookup(body, "tutorialsteparray");
    if (pair.isNull()) return;
    // The pair is passed on in reverse: [7, 2] becomes setPlayerTutorialStep(2, 7). The step is
    // stored before the tutorial is reset and started again.
    PlayerManager::getInstance()->setPlayerTutorialStep(pair.at(std::size_t{1}).asInt(),
                                                        pair.at(std::size_t{0}).asInt());
    TutorialManager* tutorial = TutorialManager::getInstance();
    tutorial->resetTutorialManager();
    tutorial->startTutorialPage();
}

engine::MenuHandler StageLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // A foreign target and an unknown name both yield an empty handler.
    if (target != this) return {};
    if (name == "backPress") return [this](engine::Ref* sender) { backPress(sender); };
    if (name == "battlePress") return [this](engine::Ref* sender) { battlePress(sender); };
    if (name == "autoBattlePress") return [this](engine::Ref* sender) { autoBattlePress(sender); };
    if (name == "raidPress") return [this](engine::Ref* sender) { raidPress(sender); };
    if (name == "raid3Press") return [this](engine::Ref* sender) { raid3Press(sender); };
    if (name == "raid10Press") return [this](engine::Ref* sender) { raid10Press(sender); };
    if (name == "rechargePress") return [this](engine::Ref* sender) { rechargePress(sender); };
    return {};
}
