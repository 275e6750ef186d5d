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

void HUDLayer::showDamageLabel(int damage, bool critical, bool inAir, bool perfect, int damageType, engine::Vec2) {
    std::string line = "damage " + std::to_string(damage) + " type " + std::to_string(damageType);
    if (critical) line += " critical";
    if (inAir) line += " air";
    if (perfect) line += " perfect";
    _journal.push_back(line);
}

void HUDLayer::showExtraLabel(const std::string& labelName, engine::Vec2) { _journal.push_back("label " + labelName); }

void HUDLayer::showExtraDropLabel(int labelId, engine::Vec2) {
    _journal.push_back("drop label " + std::to_string(labelId));
}

void HUDLayer::showMultiLabel(engine::Vec2) { _journal.push_back("multi"); }

void HUDLayer::normalRageStart(int animalId, int, engine::Vec2) {
    _journal.push_back("rage " + std::to_string(animalId));
}
