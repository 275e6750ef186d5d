/*
 * Shows the goal, title and live count of a challenge battle and replays an effect at a set
 * interval. The layout supplies the interval as a custom property, setupWithChallengePad fills the
 * labels and starts the per-frame update, and update then drives both the effect and the count.
 * The help button goes through the stored scene, so it only makes its sound before the setup.
 */
#include "Battle/Scene/ChallengePad.h"

#include "Battle/Scene/BattleAssets.h"
#include "Battle/Scene/GameLayerChallenge.h"
#include "Battle/Scene/GameScene.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "engine/base/Log.h"

ChallengePad* ChallengePad::create() { return engine::createAndInit<ChallengePad>(); }

engine::MenuHandler ChallengePad::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this || name != "helpPress") return {};
    return [this](engine::Ref* sender) { helpPress(sender); };
}

engine::CallFuncHandler ChallengePad::onResolveCallFuncSelector(engine::Ref*, const std::string&) { return {}; }

engine::ControlHandler ChallengePad::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

bool ChallengePad::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool ChallengePad::onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) {
    if (target != this || name != "animWaitTime") return false;
    setAnimWaitTime(value.asFloat());
    return true;
}

void ChallengePad::setupWithChallengePad(GameScene* scene, int stage, int level) {
    _scene = scene;
    BattleAssets::runTimeline(this, "play_effect", "challenge pad");
    _effectTimer = 0.0f;
    LocalizationManager* texts = LocalizationManager::getInstance();
    LabelText::set(getChildByTag(kGoalTag),
                   texts->getLocalStringByKey(engine::formatText("CHALLENGE_TEXT_%d_%d", stage, level)));
    LabelText::set(getChildByTag(kTitleTag),
                   texts->getLocalStringByKey(engine::formatText("CHALLENGE_TITIE_%d", stage)));
    // Fills the progress label at once, so it does not show the layout's text until the first
    // update.
    updateChallengeProgress();
    scheduleUpdate();
}

void ChallengePad::updateChallengeProgress() {
    // The cast also gives null for a world of another mode; the label then keeps its last text.
    auto* world = _scene ? dynamic_cast<GameLayerChallenge*>(_scene->getGameLayer()) : nullptr;
    if (!world) return;
    LabelText::set(getChildByTag(kProgressTag),
                   engine::formatText("%d / %d", world->getChallengeCurrentCount(), world->getChallengeTargetCount()));
}

void ChallengePad::update(float dt) {
    _effectTimer += dt;
    // The timer restarts from zero and drops the overshoot: with a wait of 2 s, a frame that
    // brings it to 2.03 plays the effect, and the next wait counts from that frame. A wait of 0,
    // the default until the property is set, meets the test on every frame.
    if (_effectTimer >= _animWaitTime) {
        _effectTimer = 0.0f;
        BattleAssets::runTimeline(this, "play_effect", "challenge pad");
    }
    updateChallengeProgress();
}

void ChallengePad::helpPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (!_scene) return;
    // Paused before the overlay opens, because closing the help resumes the battle.
    _scene->pauseGame();
    _scene->showChallengeHelp();
}
