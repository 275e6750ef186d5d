/*
 * Counts frames and, at intervals, picks one ready fighter by weight and animates its action
 * button. generateTimeLine records attacks, update ages them and starts a pass, and the pass turns
 * table and timeline into weights. setupWithLayer has to run first, as it supplies the layer and
 * the table and chooses between running and paused.
 */
#include "Battle/Units/ButtonAssistence.h"

#include <vector>

#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Units/BehaviourTriggerButton.h"
#include "Battle/Units/Brain.h"
#include "Core/DataManager.h"
#include "GameModes/AdventureManager.h"

namespace {

constexpr int kPositionCount = 5;

}  // namespace

ButtonAssistence* ButtonAssistence::create() { return engine::createAndInit<ButtonAssistence>(); }

ButtonAssistence::ButtonAssistence() : _timeline(kWeightTable) {}

void ButtonAssistence::setupWithLayer(GameLayer* layer) {
    _gameLayer = layer;
    _weightTable = DataManager::getInstance()->getArrayByFileName(kWeightTable);
    _frameCounter = 0;
    if (AdventureManager::getInstance()->getEnableAutoBattle()) {
        _paused = true;
        return;
    }
    _paused = false;
    scheduleUpdate();
}

void ButtonAssistence::update(float) {
    _timeline.age(_weightTable);
    // Hints follow the player's own attacks only.
    if (_timeline.empty()) return;
    // The old value is compared, so it reads 0 to 9 over ten frames and the tenth runs the pass.
    // The counter stands still while the timeline is empty, because of the return above.
    if (_frameCounter++ < kPassInterval) return;
    _frameCounter = 0;
    runHintPass();
}

void ButtonAssistence::runHintPass() {
    if (!_gameLayer) return;
    std::vector<Brain*> candidates;
    std::vector<int> weights;
    for (int position = 0; position < kPositionCount; ++position) {
        Brain* brain = _gameLayer->findBrainByPosID(position, false);
        if (!brain || !brain->isActionPointEnough() || brain->getCurrentBrainState() != BRAIN_STATE_IDLE) continue;
        const int weight = computeBrainWeight(brain);
        // Weights below 1 are dropped, so the pick sees positive weights only. Both lists grow
        // together: an index into one is valid for the other.
        if (weight < 1) continue;
        candidates.push_back(brain);
        weights.push_back(weight);
    }
    const int picked = WeightTimeline::pickByWeight(weights);
    // Both lists may be empty here; a negative index must not reach the candidates.
    if (picked < 0) return;
    auto* button =
        dynamic_cast<BehaviourTriggerButton*>(candidates[static_cast<std::size_t>(picked)]->getBehaviourTrigger());
    if (!button || !button->getIconItem() || !button->getIconItem()->getActionButton()) return;
    button->getIconItem()->getActionButton()->startAssistenceAnim();
}

// While auto battle plays, the attacks are not the player's.
void ButtonAssistence::generateTimeLine(int animalID) {
    if (!_paused) _timeline.generate(_weightTable, animalID);
}

int ButtonAssistence::getTimeLineWeight(int animalID) { return _timeline.weightFor(_weightTable, animalID); }

int ButtonAssistence::computeBrainWeight(Brain* brain) {
    if (!brain || !_gameLayer) return 0;
    return _timeline.brainWeight(_weightTable, brain->getAnimalID(), _gameLayer->getBrainAliveCount(true));
}

void ButtonAssistence::pauseNode() {
    if (_paused) return;
    _paused = true;
    unscheduleUpdate();
    // With the timeline emptied, a resumed node gives no hint until generateTimeLine has recorded
    // a new attack. The frame counter keeps its value.
    _timeline.clear();
}

void ButtonAssistence::resumeNode() {
    if (!_paused) return;
    _paused = false;
    scheduleUpdate();
}

void ButtonAssistence::resetButtonAssistence() {
    _frameCounter = 0;
    _timeline.clear();
}
