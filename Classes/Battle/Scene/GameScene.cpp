/*
 * Loads a battle in stages, watches for its end and hands over to the next screen. A scheduled
 * tick reads a stage counter and a busy flag; starting a loader sets the flag, and the loader's
 * call to loadingLayerEnd clears it and moves the counter on. A decided fight shows a pad layout
 * that names its callbacks as strings, which onResolveCallFuncSelector binds to PadWinOver or
 * PadLoseOver. A won adventure area that has a successor normally reuses the same scene and
 * counter through updateReseting. Missing layouts are logged, and most paths then go on without
 * them.
 */
#include "Battle/Scene/GameScene.h"

#include "Battle/Scene/BackgroundLayer.h"
#include "Battle/Scene/BattleAssets.h"
#include "Battle/Scene/BattleMode.h"
#include "Battle/Scene/ChallengeHelpLayer.h"
#include "Battle/Scene/FailGuideLayer.h"
#include "Battle/Scene/GameDeathRecorder.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameLayerChallenge.h"
#include "Battle/Scene/GameLayerDual.h"
#include "Battle/Scene/GameLayerRift.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/LoadingLayerBattle.h"
#include "Battle/Scene/RetireLayer.h"
#include "Battle/Scene/RetireLayerChallenge.h"
#include "Core/DataManager.h"
#include "Core/Frame/ExitQuestion.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/RandomSource.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Economy/InstantShopLayer.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/SpriteFrameCache.h"

const char* const GameScene::kSpriteSheets[6] = {
    "Vfx.plist", "Bullet.plist", "LootItem.plist", "Hud.plist", "General_AnimalFace.plist", "BattleChallenge.plist",
};

namespace {

// Each key names one scheduled callback and must be the same string in schedule and unschedule.
// The first load and the reset between areas have separate keys because endLoading stops just the
// one that called it.
constexpr const char* kUpdateLoadingKey = "gameSceneLoading";
constexpr const char* kUpdateResetingKey = "gameSceneReseting";
constexpr const char* kPadOverKey = "gameScenePadOver";
constexpr int kBackgroundVariants = 3;
// Result codes handed to the scene manager, one per battle mode. PadWinOver passes them to
// changeResultScene, and retireGame passes the rift code to changeUISceneFromResult.
constexpr int kResultAdventure = 0;
constexpr int kResultDuel = 1;
constexpr int kResultRift = 3;
constexpr int kResultChallenge = 5;

}  // namespace

GameScene* GameScene::create() { return engine::createAndInit<GameScene>(); }

// The scheduled callbacks capture this, so they are cancelled before the object goes. The listener
// is already null here when shutDownScene has run, hence the check.
GameScene::~GameScene() {
    unschedule(kUpdateLoadingKey);
    unschedule(kUpdateResetingKey);
    unschedule(kPadOverKey);
    if (_keyboardListener) getEventDispatcher()->removeEventListener(_keyboardListener.get());
}

// Passing this as owner lets the callback names inside a layout reach the onResolve methods below.
// Callers must handle null; most also cast the root to the class they expect, so a layout with
// another root class counts as missing for them.
engine::Node* GameScene::readLayout(const std::string& fileName) {
    engine::Node* root = LayoutManager::readNodeGraph(fileName, this, BattleAssets::layouts());
    if (!root) ENGINE_WARN("battle scene: %s cannot be read", fileName.c_str());
    return root;
}

// ------------------------------------------------------------- preparation

void GameScene::prepareScene() {
    engine::Scene::prepareScene();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The frame cache is a shared singleton, so it is emptied first and then holds just the battle
    // sheets. This comes before any layout is read, since the sheets supply the frames for the
    // battle's pictures.
    frames->removeSpriteFrames();
    for (const char* sheet : kSpriteSheets) frames->addSpriteFramesWithFile(sheet);

    // Stage 0 with the busy flag down lets the first tick of updateLoading start the display.
    _loadingStep = 0;
    _busy = false;
    _gameLayer = nullptr;

    // The cast gives null both for an unreadable layout and for a wrong root class. Loading then
    // runs without a screen, and checkLoadingState reports false throughout.
    _loadingLayer =
        dynamic_cast<LoadingLayerBattle*>(readLayout(LayoutManager::uiFileName("System_Battle_Loading_%s.uilx")));
    if (_loadingLayer) {
        _loadingLayer->initLoadingTip();
        addChild(_loadingLayer, kLoadingZ);
    }

    _retireLayer = nullptr;
    _paused = false;
    // Interval 0 runs the tick every frame until endLoading, or the failed world stage,
    // unschedules it.
    schedule([this](float dt) { updateLoading(dt); }, 0.0f, kUpdateLoadingKey);

    _keyboardListener = engine::EventListenerKeyboard::create();
    _keyboardListener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_keyboardListener.get(), this);
}

// Adventure and challenge names carry an id and the variant: world 4 with variant 1 gives
// "Layer_battleBG_4_1_" plus the UI name and ".uilx". Duel and rift have one background each and
// ignore the variant. With no mode running, the duel data test borrows the duel background;
// otherwise the empty result tells updateLoading to read nothing.
std::string GameScene::backgroundFileName(int variant) {
    const std::string ui = DataManager::getInstance()->getUIName();
    switch (currentBattleMode()) {
        case BattleMode::Adventure:
            return "Layer_battleBG_" + std::to_string(AdventureManager::getInstance()->getAdvWorldID()) + "_" +
                   std::to_string(variant) + "_" + ui + ".uilx";
        case BattleMode::Dual:
            return "Layer_battleBG_dual_0_" + ui + ".uilx";
        case BattleMode::Rift:
            return "Layer_battleBG_rift_" + ui + ".uilx";
        case BattleMode::Challenge:
            return "Layer_battleBG_" + std::to_string(ChallengeManager::getInstance()->currentStageID) + "_" +
                   std::to_string(variant) + "_" + ui + ".uilx";
        case BattleMode::None:
            break;
    }
    if (DualManager::getInstance()->isDataTestEnable()) return "Layer_battleBG_dual_0_" + ui + ".uilx";
    return std::string();
}

// Each mode has its own world class, and adventure uses the plain GameLayer. Null makes
// updateLoading give up the battle, unlike a missing display or background, which it tolerates.
GameLayer* GameScene::createWorld() {
    switch (currentBattleMode()) {
        case BattleMode::Adventure:
            return GameLayer::create();
        case BattleMode::Dual:
            return GameLayerDual::create();
        case BattleMode::Rift:
            return GameLayerRift::create();
        case BattleMode::Challenge:
            return GameLayerChallenge::create();
        case BattleMode::None:
            break;
    }
    return nullptr;
}

// Starts at most one loader per tick and does nothing while one is running. For example, stage 0
// raises the busy flag, the display loads over several ticks and calls loadingLayerEnd, and the
// next tick finds stage 1 with the flag down and reads the background.
void GameScene::updateLoading(float) {
    if (_busy || _loadingStep > kLastLoadingStep) return;
    switch (_loadingStep) {
        case 0:
            _hudLayer = HUDLayer::create();
            if (_hudLayer) {
                addChild(_hudLayer, kHudZ);
                // Raised before the setup call: a loader that finished inside its setup would
                // clear the flag, and raising it afterwards would block the loading for good.
                _busy = true;
                _hudLayer->setupWithScene(this);
            } else {
                ENGINE_WARN("battle scene: the display cannot be made");
                // With no loader to report back, the scene reports for it, so the stage counter
                // still advances.
                loadingLayerEnd();
            }
            break;
        case 1: {
            RandomSource* random = RandomSource::getInstance();
            random->reseedFromClock();
            const int variant = random->nextInt(kBackgroundVariants);
            const std::string file = backgroundFileName(variant);
            engine::Node* root = file.empty() ? nullptr : readLayout(file);
            _backgroundLayer = dynamic_cast<BackgroundLayer*>(root);
            if (_backgroundLayer) {
                addChild(_backgroundLayer, kBackgroundZ);
                _busy = true;
                // The layer gets the same variant that chose its file, so the two agree.
                _backgroundLayer->setupWithScenewithRandomLevel(this, variant);
            } else {
                // Without a background the battle still loads.
                ENGINE_WARN("battle scene: no background \"%s\"; going on without one", file.c_str());
                loadingLayerEnd();
            }
            break;
        }
        case 2:
            _gameLayer = createWorld();
            _debugLayer = nullptr;
            if (!_gameLayer) {
                ENGINE_ERROR("battle scene: no battle world can be made; back to the hub");
                // The flag and the unschedule both keep this stage from running again while the
                // switch to the hub is under way.
                _busy = true;
                unschedule(kUpdateLoadingKey);
                SceneManager::getInstance()->startGame();
                return;
            }
            // The world knows its scene before it enters the tree. The display it gets next may be
            // null if stage 0 failed.
            _gameLayer->setGameScene(this);
            addChild(_gameLayer, kWorldZ);
            _gameLayer->setHudLayer(_hudLayer);
            _busy = true;
            break;
        case 3:
            endLoading(kUpdateLoadingKey);
            break;
        default:
            break;
    }
}

// Shared end of the first load and of the reset between areas. The bar levels are set here because
// they depend on the world, which does not exist yet when the display builds its bars. The busy
// flag stays up afterwards, and PadWinOver relies on that when it starts a reset.
void GameScene::endLoading(const char* updateKey) {
    if (_hudLayer) _hudLayer->updateActionBarLevel();
    if (_loadingLayer) _loadingLayer->setVisible(false);
    _busy = true;
    unschedule(updateKey);
    // A logout that waited for the loading screen runs now, after any load.
    if (_deferredLogout) {
        // Cleared before the handler runs, so one request leads to one logout. The loading screen
        // is already hidden, so checkLoadingState would now answer false.
        _deferredLogout = false;
        runLogoutHandler();
    }
}

// Must be called once per started loader. A second call would advance the counter again and skip a
// stage.
void GameScene::loadingLayerEnd() {
    _busy = false;
    ++_loadingStep;
}

// Not a pure query: asking while the loading screen is visible also notes a logout for endLoading
// to run. Each call overwrites the note, so asking when nothing is loading clears it.
bool GameScene::checkLoadingState() {
    const bool loading = _loadingLayer && _loadingLayer->isVisible();
    _deferredLogout = loading;
    return loading;
}

// ---------------------------------------------------------- end of battle

void GameScene::playWin() {
    // The plain win pad serves duels, rifts and adventure areas that are not the last. The last
    // adventure area gets the clear pad and a challenge gets the success pad.
    std::string format = "Layer_pad_win_%s.uilx";
    const BattleMode mode = currentBattleMode();
    if (mode == BattleMode::Adventure && AdventureManager::getInstance()->isCurrentAreaLast())
        format = "Layer_pad_clear_%s.uilx";
    else if (mode == BattleMode::Challenge)
        format = "Layer_pad_success_%s.uilx";
    if (engine::Node* pad = readLayout(LayoutManager::uiFileName(format.c_str()))) {
        // The tag lets PadWinOver find and remove the pad when the same scene goes on to the next
        // area.
        addChild(pad, kPadZ, kWinPadTag);
        return;
    }
    // The fight is decided: without its pad it goes on as the pad's end
    // would, next frame, outside the world's update that reported the end.
    ENGINE_WARN("battle scene: no victory pad; going on without it");
    scheduleOnce([this](float) { PadWinOver(nullptr); }, 0.0f, kPadOverKey);
}

// Also reached from retireGame, so giving up a duel or an adventure ends like a defeat. If the pad
// is missing, PadLoseOver is scheduled in its place and the flow still continues.
void GameScene::playLose() {
    const char* format =
        currentBattleMode() == BattleMode::Challenge ? "Layer_pad_fail_%s.uilx" : "Layer_pad_lose_%s.uilx";
    if (engine::Node* pad = readLayout(LayoutManager::uiFileName(format))) {
        addChild(pad, kPadZ);
        return;
    }
    ENGINE_WARN("battle scene: no defeat pad; going on without it");
    scheduleOnce([this](float) { PadLoseOver(nullptr); }, 0.0f, kPadOverKey);
}

// Runs when the victory pad's timeline calls it by name, or from playWin's fallback. Just the
// adventure mode can stay in this scene; the other modes go straight to the result scene with
// their own code.
void GameScene::PadWinOver(engine::Node*) {
    SceneManager* scenes = SceneManager::getInstance();
    switch (currentBattleMode()) {
        case BattleMode::Adventure:
            if (AdventureManager::getInstance()->addAdvStep()) {
                removeChildByTag(kWinPadTag, true);
                AdventureManager::getInstance()->setupBattleStatus();
                if (AdventureManager::getInstance()->getAdvStageType() == STAGE_TYPE_TUTORIAL) {
                    // A tutorial stage gets a fresh battle scene instead of a reset of this one.
                    scenes->changeBattleScene();
                    return;
                }
                schedule([this](float dt) { updateReseting(dt); }, 0.0f, kUpdateResetingKey);
                // Stage 2 is the world stage, so the display and background are kept. The busy
                // flag is still up from endLoading; when the world reports through
                // loadingLayerEnd, the counter becomes 3 and updateReseting finishes. The counter
                // is set before resetGame so that a report from inside it counts from 2.
                _loadingStep = 2;
                if (_loadingLayer) {
                    _loadingLayer->initLoadingTip();
                    _loadingLayer->resetLoadingState();
                    _loadingLayer->setVisible(true);
                }
                if (_gameLayer) _gameLayer->resetGame();
            } else {
                // Handed to the player manager before the scene change, while this scene's world
                // and its death recorder can still be read.
                if (_gameLayer && _gameLayer->getGameDeathRecorer())
                    PlayerManager::getInstance()->setPerfectKillToAdd(
                        _gameLayer->getGameDeathRecorer()->getPerfectDamage(false));
                scenes->changeResultScene(kResultAdventure, true);
            }
            break;
        case BattleMode::Dual:
            scenes->changeResultScene(kResultDuel, true);
            break;
        case BattleMode::Rift:
            scenes->changeResultScene(kResultRift, true);
            break;
        case BattleMode::Challenge:
            scenes->changeResultScene(kResultChallenge, true);
            break;
        case BattleMode::None:
            break;
    }
}

// Takes the place of updateLoading during a reset, since that one would build a second world at
// stage 2. Here stage 2 just waits with the flag up, and stage 3 with the flag down ends the
// reset.
void GameScene::updateReseting(float) {
    if (_loadingStep == 2 && !_busy) {
        _busy = true;
    } else if (_loadingStep == 3 && !_busy) {
        endLoading(kUpdateResetingKey);
    }
}

// A lost challenge starts again in a fresh battle scene; the other modes show the fail guide.
void GameScene::PadLoseOver(engine::Node*) {
    if (currentBattleMode() == BattleMode::Challenge) {
        SceneManager::getInstance()->changeBattleScene();
        return;
    }
    showFailGuide();
}

void GameScene::showFailGuide() {
    engine::Node* root = readLayout(LayoutManager::uiFileName("Layer_FailGuide_%s.uilx"));
    if (!root) return;
    // A root of another class is still shown, just without its setup.
    if (auto* guide = dynamic_cast<FailGuideLayer*>(root)) guide->setupGuide();
    addChild(root, kPadZ);
}

void GameScene::playWinSound(engine::Node*) { SoundController::getInstance()->playSound("SE_hud_win.mp3"); }

void GameScene::playClearSound(engine::Node*) { SoundController::getInstance()->playSound("SE_hud_advwin.mp3"); }

void GameScene::playLoseSound(engine::Node*) { SoundController::getInstance()->playSound("SE_hud_lose.mp3"); }

bool GameScene::isWinLose() { return _gameLayer && _gameLayer->isWinLose(); }

engine::MenuHandler GameScene::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

// The strings are the names that layouts use, so they must stay in step with the layout files even
// if a method is renamed. A target other than this scene, or an unknown name, gets an empty
// handler.
engine::CallFuncHandler GameScene::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "playWinSound") return [this](engine::Node* node) { playWinSound(node); };
    if (name == "PadWinOver") return [this](engine::Node* node) { PadWinOver(node); };
    if (name == "playClearSound") return [this](engine::Node* node) { playClearSound(node); };
    if (name == "playLoseSound") return [this](engine::Node* node) { playLoseSound(node); };
    if (name == "PadLoseOver") return [this](engine::Node* node) { PadLoseOver(node); };
    return {};
}

engine::ControlHandler GameScene::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

// ------------------------------------------------- pause, retire, overlays

void GameScene::pauseGame() {
    // The flag keeps onExit and onEnter paired: a second pause or a resume without a pause does
    // nothing. The layers stay children of the scene; onExit just suspends them.
    if (_paused) return;
    if (_gameLayer) {
        _gameLayer->pauseSound();
        _gameLayer->onExit();
    }
    if (_hudLayer) _hudLayer->onExit();
    _paused = true;
}

void GameScene::resumeGame() {
    if (!_paused) return;
    if (_loadingLayer) _loadingLayer->onEnter();
    if (_gameLayer) {
        _gameLayer->resumeSound();
        _gameLayer->onEnter();
    }
    if (_hudLayer) _hudLayer->onEnter();
    _paused = false;
}

// Suspends the world alone, so the display keeps running and can play the rage cut-in over it. It
// does not touch the pause flag, so isGamePaused stays false.
void GameScene::pauseGameLayer() {
    if (_gameLayer) _gameLayer->onExit();
}

void GameScene::resumeGameLayer() {
    if (_gameLayer) _gameLayer->onEnter();
}

void GameScene::startRetireLayer() {
    const char* format = "Layer_retireLayer_%s.uilx";
    const BattleMode mode = currentBattleMode();
    if (mode == BattleMode::Dual)
        format = "Layer_DuelRetireLayer_%s.uilx";
    else if (mode == BattleMode::Challenge)
        format = "Layer_ChallengeRetireLayer_%s.uilx";
    // Read before pausing: a dialog that cannot be read, or cannot reach this
    // scene to resume or retire, must not leave the fight paused.
    engine::Node* dialog = readLayout(LayoutManager::uiFileName(format));
    auto* retire = dynamic_cast<RetireLayer*>(dialog);
    // The two dialog classes are tried separately. After the check below at least one pointer is
    // set, so the else branch that uses the challenge dialog cannot meet null.
    auto* challenge = dynamic_cast<RetireLayerChallenge*>(dialog);
    if (!retire && !challenge) {
        ENGINE_WARN("battle scene: no retire dialog; the fight goes on");
        return;
    }
    pauseGame();
    _retireLayer = dialog;
    if (retire)
        retire->setGameScene(this);
    else
        challenge->setGameScene(this);
    addChild(dialog, kRetireZ);
}

void GameScene::backFromRetire() {
    resumeGame();
    if (_retireLayer) _retireLayer->removeFromParentAndCleanup(true);
    _retireLayer = nullptr;
}

// The fight is not resumed, so a world paused for the dialog stays paused under the defeat pad. A
// rift goes straight to the UI scene, and a challenge resets its manager and returns to the hub.
// Adventure and duel take the normal defeat path.
void GameScene::retireGame() {
    if (_retireLayer) _retireLayer->removeFromParentAndCleanup(true);
    _retireLayer = nullptr;
    SceneManager* scenes = SceneManager::getInstance();
    const BattleMode mode = currentBattleMode();
    if (mode == BattleMode::Rift) {
        scenes->changeUISceneFromResult(kResultRift);
    } else if (mode == BattleMode::Challenge) {
        ChallengeManager::getInstance()->resetChallengeManager();
        scenes->setNeedShowNotice(false);
        scenes->startGame();
    } else {
        playLose();
    }
}

void GameScene::playBgRageStart() {
    if (_backgroundLayer) _backgroundLayer->playRageBg();
}

void GameScene::playBgRageEnd() {
    if (_backgroundLayer) _backgroundLayer->endRageBg();
}

void GameScene::showChallengeHelp() {
    engine::Node* root = readLayout(LayoutManager::uiFileName("Layer_ChallengeHelpLayer_%s.uilx"));
    if (!root) return;
    if (auto* help = dynamic_cast<ChallengeHelpLayer*>(root)) help->setupWithGameScene(this);
    addChild(root, kRetireZ);
}

// The shop is found again by its tag in removeInstantShop, so no pointer is kept. The data
// argument is not used.
void GameScene::showInstantShop(const engine::VariantMap&) {
    engine::Node* root = readLayout(LayoutManager::uiFileName("Shop_ShopLayer_%s.uilx"));
    if (!root) return;
    if (auto* shop = dynamic_cast<InstantShopLayer*>(root)) shop->setupWithGameScene(this, nullptr);
    addChild(root, kShopZ, kShopTag);
}

void GameScene::removeInstantShop() { removeChildByTag(kShopTag, true); }

void GameScene::debugMenuToggle() {
    if (_debugLayer) _debugLayer->setVisible(!_debugLayer->isVisible());
}

void GameScene::onKeyReleased(engine::KeyCode key, engine::Event*) {
    // Just the back key acts, and on release, asking the player whether to leave.
    if (key != engine::KeyCode::KEY_BACK) return;
    ExitQuestion::ask();
}

// ------------------------------------------------------------- shut-down

void GameScene::shutDownScene() {
    // The casts give the list one element type. Layers are stopped before the frames and the base
    // scene are shut down, so no action is still running on them then.
    for (engine::Node* layer :
         {static_cast<engine::Node*>(_gameLayer), static_cast<engine::Node*>(_hudLayer), _retireLayer}) {
        if (!layer) continue;
        layer->stopAllActions();
        layer->onExit();
    }
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::Scene::shutDownScene();
    if (_keyboardListener) {
        getEventDispatcher()->removeEventListener(_keyboardListener.get());
        // Dropping the reference also tells the destructor that the listener has been removed.
        _keyboardListener.reset();
    }
}
