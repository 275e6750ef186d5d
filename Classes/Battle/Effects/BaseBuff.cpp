/*
 * Holds what the buffs share: the values of their row, the link to the target and the effects
 * drawn on it. Set-up fills the values, generateBuffVfx has the target make effects and registers
 * them, and stopBuffEffect gives that same list back to the target. The target has to be set
 * before the effects are made, because without one nothing is generated.
 */
#include "Battle/Effects/BaseBuff.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/LocalVfx.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"

BaseBuff* BaseBuff::create() { return engine::createAndInit<BaseBuff>(); }

BaseBuff::BaseBuff() = default;

BaseBuff::~BaseBuff() = default;

GameLayer* BaseBuff::targetLayer() const {
    if (!_targetBrain || !_targetBrain->getCharacter()) return nullptr;
    return _targetBrain->getCharacter()->getGameLayer();
}

Brain* BaseBuff::getSenderBrain() const {
    if (!_hasSender) return nullptr;
    GameLayer* layer = targetLayer();
    return layer ? layer->findBrainByID(_senderBrainID) : nullptr;
}

void BaseBuff::setSenderBrain(Brain* brain) {
    // The flag, not the id, tells whether there is a sender, so getSenderBrain needs no reserved
    // id value.
    _hasSender = brain != nullptr;
    _senderBrainID = brain ? brain->getBrainID() : -1;
}

void BaseBuff::setupWithProp(engine::VariantMap row) {
    using engine::lookup;
    _buffID = lookup(row, "BuffID").asInt();
    _buffType = lookup(row, "BuffType").asInt();
    _buffRunType = static_cast<BuffRunType>(lookup(row, "BuffRunType").asInt());
    _buffFrame = lookup(row, "BuffFrame").asInt();
    _elapsedFrames = 0;
    _className = lookup(row, "ClassName").asString();
}

void BaseBuff::setupWithCombat(CombatInfo) {}

void BaseBuff::generateBuffVfx(engine::VariantMap row) {
    if (!_targetBrain) return;
    for (const engine::Variant& desc : engine::lookup(row, "BuffVFXArray").asList())
        registerCharacterVfx(_targetBrain->generateLocalBuffVfx(desc.asMap()));
}

void BaseBuff::tick(float) {}

void BaseBuff::stopBuffEffect() {
    if (_targetBrain) {
        // Walks a snapshot, so the registered list may change while the target removes effects.
        for (LocalVfx* effect : _registeredVfx.snapshot()) _targetBrain->removeBuffVfx(effect);
    }
    _registeredVfx.clear();
}

void BaseBuff::resetBuffTime() {
    _elapsedFrames = 0;
    for (LocalVfx* effect : _registeredVfx) effect->resetVfxTime();
}

void BaseBuff::turnEnd() {}

void BaseBuff::registerCharacterVfx(LocalVfx* effect) { _registeredVfx.pushBack(effect); }
