#include "Battle/Scene/HUDLayer.h"

#include "Battle/Scene/GameScene.h"

namespace {

constexpr const char* kLoadingKey = "hudLoading";

}  // namespace

HUDLayer* HUDLayer::create() { return engine::createAndInit<HUDLayer>(); }

void HUDLayer::setupWithScene(GameScene* scene) {
    _scene = scene;
    scheduleOnce(
        [this](float) {
            if (_scene) _scene->loadingLayerEnd();
        },
        0.0f, kLoadingKey);
}

void HUDLayer::updateActionBarLevel() { ++_actionBarLevelCount; }

void HUDLayer::updateActionBar(float rate, bool isMirror) { (isMirror ? _mirrorBar : _normalBar) = rate; }

void HUDLayer::updateActionPoint(int points, bool isMirror) { (isMirror ? _mirrorPoints : _normalPoints) = points; }

void HUDLayer::updateTurnName(int turnState) {
    _turnName = turnState;
    ++_turnNameCount;
}

void HUDLayer::showAPLabel(int, bool) {}

void HUDLayer::stopCombo(bool) {}

void HUDLayer::updateHUDStep() {}

void HUDLayer::showExtraLabel(const std::string& labelName, engine::Vec2) { _journal.push_back("label " + labelName); }

void HUDLayer::showParalyzeEffect(bool isMirror) {
    _journal.push_back(isMirror ? "paralyze mirror" : "paralyze normal");
}
