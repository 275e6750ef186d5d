/*
 * Runs the challenge result page from its setup to the return to the hub. The setup fills the page
 * and starts its star sequence; the touch handlers then wait for the page's finished flag, and a
 * tap starts the exit. update polls the exit flag and changes the scene once it is set.
 */
#include "Battle/Scene/ChallengeResultLayer.h"

#include "Battle/Scene/BaseResult.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "GameModes/ChallengeManager.h"
#include "engine/base/Log.h"

namespace {

constexpr int kResultChallenge = 5;
constexpr int kStars = 3;

}  // namespace

ChallengeResultLayer* ChallengeResultLayer::create() { return engine::createAndInit<ChallengeResultLayer>(); }

bool ChallengeResultLayer::init() {
    if (!ResultLayer::init()) return false;
    setTouchHandlers([this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); },
                     [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); });
    return true;
}

void ChallengeResultLayer::setupChallengeResultLayer(ResultScene* scene, int exp, int gold, int feat,
                                                     const engine::VariantList& items) {
    ResultLayer::setupWithScene(scene);
    if (!_page) {
        ENGINE_WARN("challenge result: no page at tag 0");
        return;
    }
    // Without perfect-kill and Facebook numbers this picks the short-page overload. It must come
    // before playStar, which starts the sequence on the values set here.
    _page->setupWithScene(scene, exp, gold, feat, kStars, items);
    _page->playStar();
}

bool ChallengeResultLayer::onTouchBegan(engine::Touch*, engine::Event*) { return _page && _page->getIsFinised(); }

void ChallengeResultLayer::onTouchEnded(engine::Touch*, engine::Event*) {
    if (!_page || !_page->getIsFinised()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    _page->hideClickNext();
    ChallengeManager::getInstance()->resetChallengeManager();
    _page->playExit();
}

void ChallengeResultLayer::update(float) {
    if (!_page || !_page->getIsExit()) return;
    // The exit flag can stay set, so updates stop first and the scene change is requested only
    // once.
    unscheduleUpdate();
    SceneManager::getInstance()->changeUISceneFromResult(kResultChallenge);
}
