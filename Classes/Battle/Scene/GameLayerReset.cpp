// The battle world's reset between two areas of an adventure stage: the
// player's fighters stay (the fallen stay fallen), the next area's enemies
// join, and the world loads again one step per frame before it fades in.

#include "Battle/Effects/LeaderSkill.h"
#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/GameDeathRecorder.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/LoadingLayerBattle.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/ButtonAssistence.h"
#include "Core/Frame/SceneManager.h"
#include "GameModes/AdventureManager.h"
#include "Network/NetManager.h"

namespace {

constexpr const char* kResetingKey = "gameLayerReseting";

}  // namespace

// Clears what the finished fight left on screen, then hands over to updateReseting, which does the
// real work frame by frame. Children of _iconNode that are no RageIconItem, and icons without an
// action button, are passed over.
void GameLayer::resetGame() {
    if (_deathRecorder) _deathRecorder->resetRecorder();
    if (_hudLayer) _hudLayer->updateHUDStep();
    if (_iconNode) {
        for (engine::Node* child : _iconNode->getChildren())
            if (auto* icon = dynamic_cast<RageIconItem*>(child))
                if (icon->getActionButton()) icon->getActionButton()->stunEnd();
    }
    // The battle end paused the world; the reset runs on it.
    resume();
    // Set before the callback is scheduled, so its first call starts at step 0 even when an
    // earlier reset ended at step 5.
    _resetStep = 0;
    // An interval of 0 calls back once per frame. The key is what step 5 uses to stop it.
    schedule([this](float dt) { updateReseting(dt); }, 0.0f, kResetingKey);
    if (_gameScene && _gameScene->getLoadingLayerBattle()) _gameScene->getLoadingLayerBattle()->setLoadingState(0);
    unscheduleUpdate();
}

// A state machine: each call runs the step held in _resetStep and names the one for the next
// frame. The path is 0, 1, 2, 3, then 4 if a message was sent, then 5.
void GameLayer::updateReseting(float) {
    LoadingLayerBattle* loading = _gameScene ? _gameScene->getLoadingLayerBattle() : nullptr;
    auto showState = [loading](int state) {
        if (loading) loading->setLoadingState(state);
    };
    AdventureManager* adventure = AdventureManager::getInstance();
    switch (_resetStep) {
        case 0:
            _turnState = TURN_STATE_WAIT;
            _winFlag = false;
            _loseFlag = false;
            _normalComboCount = _mirrorComboCount = 0;
            _normalComboTimer = _mirrorComboTimer = 0.0f;
            _normalTurnCount = _mirrorTurnCount = 0;
            _normalMoveTurn = _mirrorMoveTurn = 0;
            _mirrorAPMax = 0.0f;
            if (_buttonAssistence) _buttonAssistence->resetButtonAssistence();
            _resetStep = 1;
            showState(1);
            break;
        case 1:
            // The loops come before setupAIGroup, so they reach the fighters and skills already
            // registered and not the enemies about to join. decideEmptySides needs the new enemies
            // in _brains, and the _loseFlag it may set must not be cleared afterwards, hence step
            // 0 comes earlier.
            for (std::size_t i = 0; i < _brains.size(); ++i) _brains.at(i)->resetBrain();
            for (std::size_t i = 0; i < _leaderSkills.size(); ++i) _leaderSkills.at(i)->resetLeaderSkill();
            setupAIGroup();
            prepareForGameDeathRecorder();
            decideEmptySides();
            _resetStep = 2;
            showState(5);
            break;
        case 2:
            for (std::size_t i = 0; i < _leaderSkills.size(); ++i) _leaderSkills.at(i)->applyBrainBuff();
            setupBrainStart();
            for (std::size_t i = 0; i < _leaderSkills.size(); ++i) _leaderSkills.at(i)->applyBrainConditionBuff();
            for (std::size_t i = 0; i < _brains.size(); ++i) _brains.at(i)->updateBuff();
            setupActionPoint(true);
            setupActionPoint(false);
            // Start values are clamped to the maxima, so this goes last: with _mirrorAPMax still 0
            // from step 0, the enemy would start at 0.
            setupInitAP();
            _resetStep = 3;
            showState(6);
            break;
        case 3: {
            const int world = adventure->getAdvWorldID();
            const int stage = adventure->getAdvStageID();
            // Stage and level take two decimal digits each: world 0, stage 3, level 5 gives 305.
            const int stageKey = world * 10000 + stage * 100 + adventure->getAdvLevelID();
            if (world < 1 && stage >= 0 && stageKey >= 0) {
                sendEnterArea(stageKey);
                _resetStep = 4;
            } else {
                _resetStep = 5;
            }
            showState(7);
            break;
        }
        case 4:
            // Without a reply the step stays 4, so the question is asked again next frame and the
            // loading state stays at 7.
            if (!takeEnterAreaReply()) break;
            _resetStep = 5;
            showState(8);
            break;
        case 5:
            // _resetStep stays 5, so a callback left running would start the fade-in again on the
            // next frame.
            unschedule(kResetingKey);
            if (_gameScene) _gameScene->loadingLayerEnd();
            startFadeIn();
            showState(8);
            break;
        default:
            break;
    }
}
