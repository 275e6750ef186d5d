// World effects made by class name, and the death recorder's start of an
// area.

#include "Battle/Scene/GameDeathRecorder.h"
#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Scene/WorldVfx.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/GameFactory.h"
#include "engine/base/Log.h"

namespace {

// World-layer z by layer kind: behind the fighters, above them, above the
// bullets, between.
constexpr int kLayerZ[4] = {-99, 99, 101, 10};

}  // namespace

WorldVfx* GameLayer::generateWorldVFX(engine::VariantMap row, engine::Vec2 position, float rotation, int layerKind,
                                      bool mirrored) {
    const std::string className = engine::lookup(row, "VfxClassName").asString();
    auto* effect = dynamic_cast<WorldVfx*>(GameFactory::CreateClass(className));
    if (!effect) {
        ENGINE_WARN("battle world: \"%s\" is no world effect class; nothing shows", className.c_str());
        return nullptr;
    }
    effect->setGameLayer(this);
    effect->setupWithProp(row, mirrored);
    effect->setRealPosition(position);
    // Other kinds stay off the scene graph (they still tick).
    if (layerKind >= 0 && layerKind < 4) addChild(effect, kLayerZ[layerKind]);
    effect->setRotation(rotation);
    registerVFX(effect);
    return effect;
}

void GameLayer::prepareForGameDeathRecorder() {
    int mirrors = 0;
    for (Brain* brain : _brains)
        if (brain->getIsMirror()) ++mirrors;
    if (_deathRecorder) _deathRecorder->setMirrorGroupCount(mirrors);
    _killEffectActiveCount = 0;
    if (_hudLayer) _hudLayer->setIsOneTurnKill(false);
}
