#include "Battle/Scene/LocalVfx.h"

LocalVfx* LocalVfx::create() { return engine::createAndInit<LocalVfx>(); }

void LocalVfx::setupWithProp(engine::VariantMap desc) {
    _desc = std::move(desc);
    _state = LOCAL_VFX_STATE_WAIT;
    _tickCount = 0;
}

void LocalVfx::stopEffect() {
    if (_state == LOCAL_VFX_STATE_STOP) return;
    setVisible(false);
    _state = LOCAL_VFX_STATE_STOP;
}

void LocalVfx::tick(float) { ++_tickCount; }

void LocalVfx::resetVfxTime() { _tickCount = 0; }
