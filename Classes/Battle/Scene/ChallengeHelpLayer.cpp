/*
 * Shows the tip of the current challenge level over the paused battle and holds back touches until
 * it is closed. init installs the touch listener, setupWithGameScene fills in text and picture and
 * stores the scene, and closePress uses that scene to resume the battle. The stage and level come
 * from the challenge manager, so they must be set there before the setup runs.
 */
#include "Battle/Scene/ChallengeHelpLayer.h"

#include "Battle/Scene/GameScene.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "GameModes/ChallengeManager.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

ChallengeHelpLayer* ChallengeHelpLayer::create() { return engine::createAndInit<ChallengeHelpLayer>(); }

ChallengeHelpLayer::~ChallengeHelpLayer() {
    // The listener is null when init failed at the colour layer, before it was created.
    if (!_touchListener) return;
    getEventDispatcher()->removeEventListener(_touchListener);
    _touchListener->release();
}

bool ChallengeHelpLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 200))) return false;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    // This reference is given back in the destructor; it keeps the pointer valid for the removal
    // there, whatever the dispatcher does with its own.
    _touchListener->retain();
    _touchListener->setSwallowTouches(true);
    _touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    _touchListener->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    _touchListener->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
    return true;
}

void ChallengeHelpLayer::setupWithGameScene(GameScene* scene) {
    _gameScene = scene;
    ChallengeManager* challenge = ChallengeManager::getInstance();
    const int stage = challenge->currentStageID;
    const int level = challenge->currentLevelID;
    // Stage 2, level 3 looks up the key "CHALLENGE_TIPS_2_3" and, below, the picture
    // "Challenge_Tips_2_3.png".
    LabelText::set(getChildByTag(kTipTextTag), LocalizationManager::getInstance()->getLocalStringByKey(
                                                   engine::formatText("CHALLENGE_TIPS_%d_%d", stage, level)));
    const std::string picture = engine::formatText("Challenge_Tips_%d_%d.png", stage, level);
    // A missing picture is only logged; the text is already set and the overlay can still be
    // closed.
    if (!widgets::showFrame(getChildByTag(kTipPictureTag), picture))
        ENGINE_WARN("challenge help: no picture \"%s\"", picture.c_str());
}

void ChallengeHelpLayer::closePress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonCancelSound();
    GameScene* scene = _gameScene;
    // Removing may release this overlay: nothing of it is used after.
    removeFromParentAndCleanup(true);
    // Null when the setup never ran: the overlay still closes, but no battle is resumed.
    if (scene) scene->resumeGame();
}

engine::MenuHandler ChallengeHelpLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "closePress") return [this](engine::Ref* sender) { closePress(sender); };
    return {};
}

engine::CallFuncHandler ChallengeHelpLayer::onResolveCallFuncSelector(engine::Ref*, const std::string&) { return {}; }

engine::ControlHandler ChallengeHelpLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
