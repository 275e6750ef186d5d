// The effects drawn on the fighter's sprite and its life outside of hits.

#include <algorithm>
#include <string>

#include "Battle/Scene/LocalVfx.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "Battle/Units/GameFactory.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "engine/base/Log.h"

namespace {

constexpr int kHealedLifeCounter = 24;

// Takes the effect off the screen but not out of its list, so the caller still has to erase or
// clear the entry.
void detach(engine::Ref* held) {
    auto* effect = static_cast<LocalVfx*>(held);
    effect->stopEffect();
    effect->removeFromParent();
}

}  // namespace

// Builds a hidden effect at a point computed from the row's offsets and hangs it on the character.
// Returns null for an empty row or a class name that yields no LocalVfx; without a character the
// effect is returned with no parent.
LocalVfx* Brain::generateLocalVFX(engine::VariantMap desc) {
    using engine::lookup;
    // A row without this effect (an absent key) asks for nothing.
    if (desc.empty()) return nullptr;
    const std::string className = lookup(desc, "VfxClassName").asString();
    auto* effect = dynamic_cast<LocalVfx*>(GameFactory::CreateClass(className));
    if (!effect) {
        ENGINE_WARN("fighter: effect class \"%s\" skipped", className.c_str());
        return nullptr;
    }
    effect->setupWithProp(desc);
    effect->setVisible(false);
    effect->setPosition(spriteEffectPoint(lookup(desc, "OffsetForward").asFloat(), lookup(desc, "OffsetUp").asFloat()));
    if (_character) _character->addChild(effect, lookup(desc, "OffsetZ").asInt());
    return effect;
}

// This and the next two methods differ only in the list that keeps the effect, and the list
// decides which removal method takes it away later.
LocalVfx* Brain::generateLocalSkillVfx(engine::VariantMap desc) {
    LocalVfx* effect = generateLocalVFX(std::move(desc));
    _skillVfx.pushBack(effect);
    return effect;
}

LocalVfx* Brain::generateLocalStateVfx(engine::VariantMap desc) {
    LocalVfx* effect = generateLocalVFX(std::move(desc));
    _stateVfxList.pushBack(effect);
    return effect;
}

LocalVfx* Brain::generateLocalBuffVfx(engine::VariantMap desc) {
    LocalVfx* effect = generateLocalVFX(std::move(desc));
    _buffVfx.pushBack(effect);
    return effect;
}

void Brain::removeBuffVfx(LocalVfx* effect) {
    if (!effect) return;
    // The list may hold the last reference.
    engine::RefPtr<LocalVfx> keep(effect);
    detach(effect);
    _buffVfx.eraseObject(effect);
}

void Brain::removeStateVfx() {
    for (engine::Ref* held : _stateVfxList.snapshot()) detach(held);
    _stateVfxList.clear();
    _finishedSkillVfx.clear();
    _stateWorldVfx.clear();
    _stateWorldVfxPlayed.clear();
}

void Brain::removeAllVfx() {
    for (engine::Ref* held : _skillVfx.snapshot()) detach(held);
    _skillVfx.clear();
    removeStateVfx();
    for (engine::Ref* held : _buffVfx.snapshot()) detach(held);
    _buffVfx.clear();
}

// --- life

float Brain::maxLife() const { return _buffedAttribute.Life * _buffedAttribute.LifeRate; }

void Brain::addLife(float amount) {
    // The missing life is cut to a whole number: at 899.5 of 1000 it is 100, so a heal of 500 adds
    // 100 and leaves 999.5.
    const float missing = static_cast<float>(static_cast<int>(maxLife() - _currentLifePoint));
    // A fighter above its maximum (a life bonus just ended) is not cut down by a heal.
    const float heal = std::max(0.0f, std::min(amount, missing));
    _currentLifePoint += heal;
    // Counts the life really added, not the amount offered, and only for the side that is not
    // mirrored.
    if (!_isMirror) DailyQuestManager::getInstance()->addBattleData(kHealedLifeCounter, static_cast<int>(heal));
    AdventureManager* adventure = AdventureManager::getInstance();
    // Comes after the life has changed, so the adventure stores the healed rate for this position.
    if (adventure->getIsRunningAdventure()) {
        if (_isMirror) {
            adventure->setMirrorLifeRateWithPosition(_positionID, getLifeRate());
        } else {
            adventure->setLifeRateWithPosition(_positionID, getLifeRate());
        }
    }
    SoundController::getInstance()->playSound("SE_hud_healthball.mp3");
    generateLocalStateVfx(_addHealthVfxDesc);
    generateLifeRecoverWeight();
}

// The rate is applied as given, without a clamp: 0.5 of a maximum of 800 sets 400. The recover
// weight is then brought in line with the new life.
void Brain::setLifeWithRate(float rate) {
    _currentLifePoint = maxLife() * rate;
    generateLifeRecoverWeight();
}

float Brain::generateLifeRecoverWeight() {
    const float maximum = maxLife();
    // The weight is the life as a fraction of the maximum. A maximum of 0 gives 0 instead of a
    // division by zero.
    _lifeRecoverWeight = maximum > 0.0f ? _currentLifePoint / maximum : 0.0f;
    return _lifeRecoverWeight;
}

// Takes life points but moves only the weight; _currentLifePoint stays. With weight 0.5 and a
// maximum of 1000, adding 200 gives 0.7, and adding 600 stops at 1.
float Brain::updateLifeRecoverWeight(float add) {
    const float maximum = maxLife();
    if (maximum <= 0.0f) {
        _lifeRecoverWeight = 0.0f;
        return _lifeRecoverWeight;
    }
    const float value = _lifeRecoverWeight * maximum + add;
    _lifeRecoverWeight = value >= maximum ? 1.0f : value / maximum;
    return _lifeRecoverWeight;
}
