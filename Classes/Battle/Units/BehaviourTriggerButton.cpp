/*
 * Reads the buttons of the HUD icon first, then writes their enabled state, and derives the two
 * flags last. The button held down is stored in the game layer per side, and enableActionButton
 * reads it back on later ticks to make fighters take turns. The other methods pass display changes
 * on to the icon.
 */
#include "Battle/Units/BehaviourTriggerButton.h"

#include <algorithm>

#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Units/Brain.h"
#include "engine/ui/MenuItem.h"

BehaviourTriggerButton* BehaviourTriggerButton::create() { return engine::createAndInit<BehaviourTriggerButton>(); }

void BehaviourTriggerButton::tick(float dt) {
    BehaviourTrigger::tick(dt);
    if (!_iconItem || !_ownerBrain || !_gameLayer) return;

    const bool myTurn = isOwnerSideTurn();
    const BrainState state = _ownerBrain->getCurrentBrainState();
    const bool busy = state != BRAIN_STATE_IDLE && state != BRAIN_STATE_SP_IDLE;

    AnimalActionButton* action = _iconItem->getActionButton();
    bool actionSelected = false;
    if (action) {
        actionSelected = action->isSelected();
        // A held button keeps its enabled state: the tests below run only once it is released, so
        // spending the points or becoming busy does not disable it mid-press.
        if (actionSelected) {
            if (_ownerBrain->getIsMirror()) {
                _gameLayer->setLastMirrorSelectedBtn(action);
            } else {
                _gameLayer->setLastNormalSelectedBtn(action);
            }
        } else {
            // The cheap tests first: the point check is pure, and off-turn
            // or busy it need not run.
            action->setEnabled(!busy && myTurn && _ownerBrain->isActionPointEnough() && isSkillCoolDownReady() &&
                               enableActionButton());
        }
    }
    _triggerOn = myTurn && actionSelected && isSkillCoolDownReady();

    engine::MenuItem* rage = _iconItem->getRageButton();
    if (rage && !rage->isSelected()) rage->setEnabled(_ownerBrain->isRagePointEnough() && _ownerBrain->getIsAlive());
    // Tested after the refresh above; a held rage button skips that refresh, so it counts with the
    // enabled state it had when pressed.
    _rageTrigger = rage && rage->isEnabled() && myTurn && rage->isSelected();
}

void BehaviourTriggerButton::setActionPointCost(int cost) {
    if (_iconItem && _iconItem->getActionButton()) _iconItem->getActionButton()->setActionPoint(cost);
}

void BehaviourTriggerButton::playDeadEffect() {
    if (_iconItem) _iconItem->playDeadEffect();
}

void BehaviourTriggerButton::ragePointChanged() {
    if (!_iconItem || !_ownerBrain) return;
    // 250 of 500 points fill half the bar; the cap keeps a larger total from overfilling it.
    _iconItem->setRageBarRate(std::min(_ownerBrain->getRagePointRate(), 1.0f));
    _iconItem->playRageUpEffect();
    if (_ownerBrain->isRagePointEnough()) _iconItem->playRageEffect();
}

void BehaviourTriggerButton::playRageReleaseEffect() {
    if (_iconItem) _iconItem->playRageReleaseEffect();
}

bool BehaviourTriggerButton::enableActionButton() {
    if (!_ownerBrain || !_gameLayer) return true;
    const bool mirror = _ownerBrain->getIsMirror();
    if (_gameLayer->isInRage(mirror)) return true;
    AnimalActionButton* last = mirror ? _gameLayer->getLastMirrorSelectedBtn() : _gameLayer->getLastNormalSelectedBtn();
    if (!_iconItem || last != _iconItem->getActionButton()) return true;
    if (_gameLayer->getBrainAliveCount(mirror) == 1) return true;
    // With A pressed last and B alive with enough points, A is refused; once no living teammate
    // has the points, A may act again. Teammates' cool-downs and states are not looked at.
    for (Brain* other : _gameLayer->getSideBrianList(mirror)) {
        if (other != _ownerBrain && other->getIsAlive() && other->isActionPointEnough()) return false;
    }
    return true;
}

void BehaviourTriggerButton::enableRageEffect() {
    if (_iconItem) {
        _iconItem->setInstantRageBarRate(1.0f);
        _iconItem->playRageEffect();
    }
    // Refreshes buttons and flags at once, without waiting for the next frame.
    tick(0.0f);
}
