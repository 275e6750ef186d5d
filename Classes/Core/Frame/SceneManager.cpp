/*
 * Switches the running scene and places system overlays on it, with _nowScene as the state both
 * halves share. A switch builds the next scene through its factory, hands it to the director,
 * shuts the old one down and then updates _nowScene. Going back to the hub takes two steps:
 * returnToHub stores what was finished, and the hub's later scenePrepared call picks the page from
 * it. Work meant for the hub goes through hubScene(), which gives null on other scenes, so those
 * calls do nothing there.
 */
#include "Core/Frame/SceneManager.h"

#include "Core/AccountManager.h"
#include "Core/Frame/AchievementIndicatorSetup.h"
#include "Core/Frame/AnimalCardSetup.h"
#include "Core/Frame/FatalErrorLayer.h"
#include "Core/Frame/GameModeHooks.h"
#include "Core/Frame/HubScene.h"
#include "Core/Frame/IntroScene.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/NetConnectLayer.h"
#include "Core/Frame/PlaceholderInitScene.h"
#include "Core/Frame/PlayerExceedLayer.h"
#include "Core/Frame/QuestIndicatorSetup.h"
#include "Core/Frame/StartupScene.h"
#include "Core/Frame/SystemFacebookAlertLayer.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

// UiScene has a page for these four result types; another value, such as 2, falls to its default
// branch and opens nothing.
constexpr int kResultAdventure = 0;
constexpr int kResultDuel = 1;
constexpr int kResultRift = 3;
constexpr int kResultChallenge = 5;

// Both UiScene overloads compare against these. After a sweep only normal and elite lead to a
// page.
constexpr int kStageNormal = 0;
constexpr int kStageElite = 1;
constexpr int kStageMaterial = 2;
constexpr int kStageEvent = 3;

// Passed to showMaterialStageBaseLayer in the place where a material stage passes its stage id.
constexpr int kEventStageListTag = 100;
// Subtracted from the current world for elite stages: world 103 opens elite world 3.
constexpr int kEliteWorldOffset = 100;

}  // namespace

// Until the game-mode managers register: nothing to return to.
class SceneManager::StandInGameModes : public GameModeHooks {
public:
    int getAdvBackEquipID() override { return -1; }
    int getAdvBackMaterialID() override { return -1; }
    int getAdvBackStageID() override { return -1; }
    void resetAdvBack() override {}
    int getAdvStageID() override { return -1; }
    int getAdvStageType() override { return 4; }
    void resetAdvManager() override {}
    void resetTutorialManager() override {}
};

// _instance is assigned before the facade is told about it, so a nested getInstance() call during
// the registration returns this object instead of building a second one.
SceneManager* SceneManager::getInstance() {
    if (_instance == nullptr) {
        _instance = new SceneManager();
        NetManager::getInstance()->setSceneEvents(_instance);
    }
    return _instance;
}

SceneManager::SceneManager() : _standInModes(new StandInGameModes()) {}

SceneManager::~SceneManager() { delete _standInModes; }

// There is a hooks object to return whether or not one is registered, so callers need no null
// check.
GameModeHooks& SceneManager::modes() { return _modes ? *_modes : *_standInModes; }

void SceneManager::setStartupSceneFactory(SceneFactory factory) { _startupFactory = std::move(factory); }
void SceneManager::setHubSceneFactory(HubSceneFactory factory) { _hubFactory = std::move(factory); }
void SceneManager::setBattleSceneFactory(SceneFactory factory) { _battleFactory = std::move(factory); }
void SceneManager::setResultSceneFactory(ResultSceneFactory factory) { _resultFactory = std::move(factory); }
void SceneManager::setRaidResultSceneFactory(RaidResultSceneFactory factory) {
    _raidResultFactory = std::move(factory);
}
void SceneManager::setGameModeHooks(GameModeHooks* hooks) { _modes = hooks; }

// The cast gives null both when there is no scene and when the current one is not a hub; callers
// use that as their "are we in the hub" test.
HubScene* SceneManager::hubScene() const { return dynamic_cast<HubScene*>(_nowScene); }

// ------------------------------------------------------------ scene switch

void SceneManager::runIntroScene() {
    IntroScene* scene = IntroScene::create();
    ENGINE_ASSERT(scene != nullptr);
    if (!scene) return;
    engine::Director::getInstance()->runWithScene(scene);
    _nowScene = scene;
}

void SceneManager::changeScene(engine::Scene* scene) {
    // A scene whose initialisation failed would leave the director without one.
    ENGINE_ASSERT(scene != nullptr);
    if (!scene) return;
    engine::Director::getInstance()->replaceScene(scene);
    // _nowScene still points at the outgoing scene here; assigning the new one first would shut
    // down the scene just started.
    if (_nowScene) _nowScene->shutDownScene();
    _nowScene = scene;
}

void SceneManager::changeInitScene() { changeInitScene(false); }

void SceneManager::changeInitScene(bool reload) {
    // A reload keeps the tables loaded, so the reminders stay allowed; only a
    // full start-up sets the flag again once it has loaded them.
    _canLocalNotify = reload;
    engine::Scene* scene = _startupFactory ? _startupFactory() : PlaceholderInitScene::create();
    // Set before the switch, so the scene already knows about the re-entry when it is prepared. A
    // factory scene that is not a StartupScene is still shown, just without the flag.
    if (auto* startup = dynamic_cast<StartupScene*>(scene)) startup->setReEnter(reload);
    changeScene(scene);
}

// The adventure and tutorial state is reset first, so it is cleared even when no hub is registered
// and the switch is skipped.
void SceneManager::startGame() {
    modes().resetAdvManager();
    modes().resetTutorialManager();
    if (!_hubFactory) {
        ENGINE_LOG("startGame: no hub scene registered");
        return;
    }
    HubScene* hub = _hubFactory();
    if (!hub) return;
    changeScene(hub);
    hub->showHomeLayer();
}

void SceneManager::changeBattleScene() {
    if (!_battleFactory) {
        ENGINE_LOG("changeBattleScene: no battle scene registered");
        return;
    }
    // The factory runs before the old scene is shut down. If it returns null, changeScene keeps
    // the current scene.
    changeScene(_battleFactory());
}

void SceneManager::changeResultScene(int resultType, bool victory) {
    if (!_resultFactory) {
        ENGINE_LOG("changeResultScene: no result scene registered");
        return;
    }
    changeScene(_resultFactory(resultType, victory));
}

void SceneManager::changeRaidResultScene(const engine::VariantList& results, int stageType, int value) {
    if (!_raidResultFactory) {
        ENGINE_LOG("changeRaidResultScene: no result scene registered");
        return;
    }
    changeScene(_raidResultFactory(engine::VariantList(results), stageType, value));
}

// Exactly one of the two kinds of argument is meant to be set, with -1 marking the other as
// absent. The flags for bonus and notice are cleared before the factory check, so they change even
// if no hub can be built.
void SceneManager::returnToHub(int resultType, int stageKey, int stageType) {
    _needShowBonus = false;
    _needShowNotice = false;
    if (!_hubFactory) {
        ENGINE_LOG("return to the hub: no hub scene registered");
        return;
    }
    HubScene* hub = _hubFactory();
    if (!hub) return;
    changeScene(hub);
    _resultType = resultType;
    _raidStageID = stageKey;
    _raidStageType = stageType;
    // Set last, so that when the hub calls scenePrepared the result fields already describe this
    // return.
    hub->setScenePrepareDelegate(this);
}

// For example, type 1 stores (1, -1, -1), and scenePrepared then opens the duel pages.
void SceneManager::changeUISceneFromResult(int resultType) { returnToHub(resultType, -1, -1); }

// For example, stage 12 of type 1 stores (-1, 12, 1); the negative result type makes scenePrepared
// take the sweep branch and open elite stage 12.
void SceneManager::changeUISceneFromRaidResult(int stageKey, int stageType) { returnToHub(-1, stageKey, stageType); }

void SceneManager::scenePrepared() {
    HubScene* hub = hubScene();
    if (!hub) return;
    // Detached before any page opens, so one return leads to one page choice.
    hub->setScenePrepareDelegate(nullptr);
    // A battle result wins over sweep values. When all of them are negative, no page is opened
    // here.
    if (_resultType >= 0) {
        UiScene(hub, _resultType);
    } else if (getRaidStageID() >= 0 && getRaidStageType() >= 0) {
        UiScene(hub, getRaidStageID(), getRaidStageType());
    }
}

// Shows the page that fits the finished battle. For adventure stages a remembered target comes
// first, in the order equipment, material, stage; without one, the world's stage list is shown.
void SceneManager::UiScene(HubScene* scene, int resultType) {
    if (!scene) return;
    GameModeHooks& adv = modes();
    const int backEquip = adv.getAdvBackEquipID();
    const int backMaterial = adv.getAdvBackMaterialID();
    const int backStage = adv.getAdvBackStageID();
    // The three targets must be copied before this call, which clears them so that they are used
    // for one return only.
    adv.resetAdvBack();

    switch (resultType) {
        case kResultAdventure: {
            const int stageType = adv.getAdvStageType();
            const int world = AccountManager::sharedAccountManager()->getCurrentWorld();
            if (stageType == kStageNormal || stageType == kStageElite) {
                scene->showHomeLayer();
                if (backEquip >= 0) {
                    scene->showEquipDetailDialogByEquipID(backEquip, 4, -1, false);
                } else if (backMaterial >= 0) {
                    scene->showMaterialDetailDialogWithMaterialID(backMaterial, false);
                } else if (stageType == kStageNormal) {
                    // With world 3 and no back stage this opens the battle layer of world 3; with
                    // back stage 12 it opens stage 12 instead.
                    if (backStage < 0)
                        scene->showBattleLayer(world);
                    else
                        scene->showAdvStageLayer(backStage);
                } else {
                    if (backStage < 0)
                        scene->showEliteBattleLayer(world - kEliteWorldOffset);
                    else
                        scene->showEliteStageLayer(backStage);
                }
            } else if (stageType == kStageMaterial) {
                scene->showBattleBaseLayer();
                scene->showMaterialStageBaseLayer(adv.getAdvStageID());
            } else if (stageType == kStageEvent) {
                scene->showBattleBaseLayer();
                scene->showMaterialStageBaseLayer(kEventStageListTag);
            }
            break;
        }
        case kResultDuel:
            scene->showEmptyDuelLayer();
            scene->showArenaLayer();
            break;
        case kResultRift:
            scene->showBattleBaseLayer();
            scene->showRiftLayer();
            break;
        case kResultChallenge:
            scene->showHomeLayer();
            scene->showChallengeLayer();
            break;
        default:
            break;
    }
}

// A remembered material wins over the swept stage: with material 7 and stage 12, the dialog for 7
// opens. Stage types other than normal and elite open nothing unless a material is remembered.
void SceneManager::UiScene(HubScene* scene, int stageKey, int stageType) {
    if (!scene) return;
    // Opening home resets the back targets; nothing to reset here.
    const int backMaterial = modes().getAdvBackMaterialID();
    if (backMaterial >= 0) {
        scene->showHomeLayer();
        scene->showMaterialDetailDialogWithMaterialID(backMaterial, false);
    } else if (stageType == kStageElite) {
        scene->showHomeLayer();
        scene->showEliteStageLayer(stageKey);
    } else if (stageType == kStageNormal) {
        scene->showHomeLayer();
        scene->showAdvStageLayer(stageKey);
    }
}

// True when there is no scene at all, false on scenes that are neither hub nor start-up, such as a
// battle. On the remaining two, pending network traffic decides first, and the start-up scene has
// the last word.
bool SceneManager::needGameReset() {
    if (!_nowScene) return true;
    auto* startup = dynamic_cast<StartupScene*>(_nowScene);
    if (!hubScene() && !startup) return false;
    // Only requests still unanswered and replies a screen waits for count: a
    // kept push nobody takes must not make every check reset the connection.
    if (zq_sockets::singleton().get_oldest_time() != 0) return true;
    NetManager* net = NetManager::getInstance();
    for (const auto& [waiter, wait] : _replyWaits) {
        (void)waiter;
        // One waiting reply is enough. A ticket of 0 polls by message id alone.
        if (net->newMessage(wait.first, wait.second) == 1) return true;
    }
    return startup ? startup->needReset() : false;
}

bool SceneManager::isInitScene() {
    return dynamic_cast<IntroScene*>(_nowScene) != nullptr || dynamic_cast<StartupScene*>(_nowScene) != nullptr;
}

void SceneManager::checkVideoPlayerState() {
    if (auto* intro = dynamic_cast<IntroScene*>(_nowScene)) intro->checkVideoPlayerState();
}

void SceneManager::playMailNotify() {
    if (HubScene* hub = hubScene()) hub->playMailNotify();
}

void SceneManager::playFriendNotify() {
    if (HubScene* hub = hubScene()) hub->playFriendNotify();
}

// The daily-quest check runs before the navigator is refreshed, and both are skipped outside the
// hub.
void SceneManager::checkQuestRedDot() {
    if (HubScene* hub = hubScene()) {
        hub->checkDailyQuestLayer();
        hub->updateNavigatorState();
    }
}

void SceneManager::updateNavigatorState() {
    if (HubScene* hub = hubScene()) hub->updateNavigatorState();
}

// ---------------------------------------------------------------- overlays

engine::Node* SceneManager::readOverlay(const char* format, engine::Ref* owner) {
    const std::string name = LayoutManager::uiFileName(format);
    engine::Node* root = LayoutManager::readNodeGraph(name, owner);
    if (!root) ENGINE_ERROR("overlay %s could not be built", name.c_str());
    return root;
}

// A failed read and a root of another class both give a null dialog and take the fallback below.
// When the dialog is shown over the hub, the hub's current layer is paused.
void SceneManager::startFatalError(FatalDialogState state, int number) {
    auto* dialog = dynamic_cast<FatalErrorLayer*>(readOverlay("System_Fatal_%s.uilx", _nowScene));
    if (!dialog) {
        // The facade must still be reset, or a kick would be raised forever.
        ENGINE_LOG("Fatal type:%d errNumber:%d", static_cast<int>(state), number);
        if (state != FATAL_DIALOG_CONNECTION_LOST) NetManager::getInstance()->resetNetManager();
        return;
    }
    dialog->setupWithFatal(state, number);
    if (!_nowScene) return;
    _nowScene->addChild(dialog, kSystemDialogZ);
    if (HubScene* hub = hubScene()) hub->pauseCurrentLayer();
}

void SceneManager::showNetConnect() {
    // The tag lookup keeps a single connecting overlay per scene, so repeated calls neither stack
    // overlays nor pause the hub's layer again.
    if (!_nowScene || _nowScene->getChildByTag(kNetConnectTag)) return;
    engine::Node* overlay = readOverlay("System_Connect_%s.uilx", this);
    if (!overlay) return;
    overlay->setTag(kNetConnectTag);
    _nowScene->addChild(overlay, kSystemDialogZ);
    if (HubScene* hub = hubScene()) hub->pauseCurrentLayer();
}

void SceneManager::endNetConnect() {
    if (!_nowScene) return;
    engine::Node* overlay = _nowScene->getChildByTag(kNetConnectTag);
    // Without an overlay nothing is resumed, so a surplus call cannot wake a layer that something
    // else paused.
    if (!overlay) return;
    overlay->removeFromParentAndCleanup(true);
    if (HubScene* hub = hubScene()) hub->resumeCurrentLayer();
}

// Unlike the connecting overlay this leaves the hub's layer unpaused; setup() makes the dialog
// block touches.
void SceneManager::showPlayerExceedLayer() {
    auto* dialog = dynamic_cast<PlayerExceedLayer*>(readOverlay("System_PlayerExceed_%s.uilx", _nowScene));
    if (!dialog || !_nowScene) return;
    dialog->setup();
    _nowScene->addChild(dialog, kSystemDialogZ);
}

void SceneManager::showFacebookAlertLayer(const std::string& text) {
    auto* dialog = dynamic_cast<SystemFacebookAlertLayer*>(readOverlay("System_FacebookAlert_%s.uilx", _nowScene));
    if (!dialog || !_nowScene) return;
    dialog->setup(text);
    _nowScene->addChild(dialog, kSystemDialogZ);
}

// One banner at a time per scene: while the tag is present the call returns false. Its z-order of
// 10001 puts it over animal cards (10000) and under the quest banner (10002) and system dialogs
// (100000).
bool SceneManager::showAchievementIndicator(int achievement, int value) {
    if (!_nowScene || _nowScene->getChildByTag(kAchievementIndicatorTag)) return false;
    engine::Node* banner = readOverlay("System_AchievementIndicator_%s.uilx", this);
    auto* setup = dynamic_cast<AchievementIndicatorSetup*>(banner);
    // Not shown: the manager keeps the notice for its next check.
    if (!setup) return false;
    banner->setTag(kAchievementIndicatorTag);
    setup->setupWithAchID(achievement, value);
    _nowScene->addChild(banner, kAchievementIndicatorZ);
    if (HubScene* hub = hubScene()) {
        hub->checkNewAchievementIcon(true);
        hub->updateNavigatorState();
    }
    return true;
}

bool SceneManager::showQuestIndicator(int quest) {
    if (!_nowScene || _nowScene->getChildByTag(kQuestIndicatorTag)) return false;
    engine::Node* banner = readOverlay("System_QuestIndicator_%s.uilx", this);
    // Null for a failed read as well as for a root without this interface, so one test covers
    // both.
    auto* setup = dynamic_cast<QuestIndicatorSetup*>(banner);
    if (!setup) return false;
    banner->setTag(kQuestIndicatorTag);
    setup->setupWithQuestID(quest);
    _nowScene->addChild(banner, kQuestIndicatorZ);
    checkQuestRedDot();
    return true;
}

// The layer gets no tag and no earlier one is looked up, so a second call adds a second layer; the
// returned pointer is the caller's way to reach its own.
engine::Node* SceneManager::showAnimalCardLayer(const engine::VariantList& animals) {
    engine::Node* layer = readOverlay("Layer_AnimalCardLayer_%s.uilx", _nowScene);
    auto* setup = dynamic_cast<AnimalCardSetup*>(layer);
    if (!setup || !_nowScene) return nullptr;
    setup->setupWithAnimalDescArray(animals);
    _nowScene->addChild(layer, kAnimalCardZ);
    return layer;
}

engine::Node* SceneManager::showAnimalCardLayerWithAnimalDesc(int animalId, int a, int b) {
    engine::Node* layer = readOverlay("Layer_AnimalCardLayer_%s.uilx", _nowScene);
    auto* setup = dynamic_cast<AnimalCardSetup*>(layer);
    if (!setup || !_nowScene) return nullptr;
    setup->setupWithAnimalDesc(animalId, a, b);
    _nowScene->addChild(layer, kAnimalCardZ);
    return layer;
}

// ------------------------------------------------------------- reply waits

void SceneManager::addReplyWait(const void* waiter, _MsgEnum id, uint32_t ticket) {
    // The waiter's address serves only as a key and is not dereferenced.
    _replyWaits[waiter] = {id, ticket};
}

// Removing an unknown waiter does nothing. A waiter must call this once it stops waiting, since an
// entry left behind still counts in needGameReset.
void SceneManager::removeReplyWait(const void* waiter) { _replyWaits.erase(waiter); }
