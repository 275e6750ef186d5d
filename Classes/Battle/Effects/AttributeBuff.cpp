#include "Battle/Effects/AttributeBuff.h"

#include "Battle/Scene/LocalVfx.h"
#include "Battle/Units/AttributeRow.h"
#include "Battle/Units/Brain.h"

AttributeBuff* AttributeBuff::create() { return engine::createAndInit<AttributeBuff>(); }

AttributeBuff::AttributeBuff() = default;
AttributeBuff::~AttributeBuff() = default;

void AttributeBuff::setupWithProp(engine::VariantMap& row) {
    _buffID = engine::lookup(row, "BuffID").asInt();
    _buffRunType = engine::lookup(row, "BuffRunType").asInt();
    _className = engine::lookup(row, "ClassName").asString();
    _buffValue = AttributeRow::read(engine::lookup(row, "AttributeBuff").asMap(), "Buff");
}

void AttributeBuff::generateBuffVfx(engine::VariantMap row) {
    if (!_targetBrain) return;
    for (const engine::Variant& desc : engine::lookup(row, "BuffVFXArray").asList()) {
        registerCharacterVfx(_targetBrain->generateLocalBuffVfx(desc.asMap()));
    }
}

void AttributeBuff::tick(float) {}

void AttributeBuff::stopBuffEffect() {
    if (_targetBrain) {
        for (LocalVfx* effect : _registeredVfx.snapshot()) _targetBrain->removeBuffVfx(effect);
    }
    _registeredVfx.clear();
}

void AttributeBuff::turnEnd() { ++_turnEndCount; }

void AttributeBuff::registerCharacterVfx(LocalVfx* effect) { _registeredVfx.pushBack(effect); }
