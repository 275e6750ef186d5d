/*
 * Turns names into sprites, animations and layout nodes for the battle. Frame and animation names
 * pass through plainName first, and an empty answer ends the call before a frame is looked up.
 * Element layouts are built through the one document cache that layouts() hands out. The random
 * offsets share a single draw helper, so one offset costs one draw and a pair costs two.
 */
#include "Battle/Scene/BattleAssets.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/LocalizationManager.h"
#include "Core/RandomSource.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/TableFileName.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutDocumentCache.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

constexpr int kOffsetDraws = 100;
// More than the layouts of the largest battle scene with its pop-ups.
constexpr std::size_t kLayoutCapacity = 64;

}  // namespace

engine::Sprite* BattleAssets::frameSprite(const std::string& frameName, const char* caller) {
    // plainName has logged the refusal, so this path adds no warning of its own; the one below is
    // for a plain name without a cached frame.
    if (plainName(frameName, caller).empty()) return engine::Sprite::create();
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(frameName);
    if (frame) return engine::Sprite::createWithSpriteFrame(frame);
    ENGINE_WARN("%s: no frame \"%s\"", caller, frameName.c_str());
    return engine::Sprite::create();
}

engine::Sprite* BattleAssets::localizedSprite(const std::string& frameName, const char* caller) {
    if (plainName(frameName, caller).empty()) return engine::Sprite::create();
    engine::SpriteFrame* frame = LocalizationManager::getInstance()->getSpriteFrameByFileName(frameName);
    if (frame) return engine::Sprite::createWithSpriteFrame(frame);
    ENGINE_WARN("%s: no frame \"%s\"", caller, frameName.c_str());
    return engine::Sprite::create();
}

// On failure the sprite keeps the picture it had. A null sprite is turned away before the name is
// checked, so it leaves no log line.
bool BattleAssets::showFrame(engine::Sprite* sprite, const std::string& frameName, const char* caller) {
    if (!sprite || plainName(frameName, caller).empty()) return false;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(frameName);
    if (!frame) {
        ENGINE_WARN("%s: no frame \"%s\"", caller, frameName.c_str());
        return false;
    }
    sprite->setSpriteFrame(frame);
    return true;
}

std::string BattleAssets::plainName(const std::string& name, const char* caller) {
    return TableFileName::checked(name, caller);
}

engine::Animation* BattleAssets::animation(const std::string& name, float delay, const char* caller) {
    const std::string stem = plainName(name, caller);
    if (stem.empty()) {
        engine::Animation* empty = engine::Animation::create();
        // The delay is set even without frames, so the caller finds the value it asked for on
        // either path.
        if (empty) empty->setDelayPerUnit(delay);
        return empty;
    }
    engine::Animation* made = engine::Animation::createWithNumberedFrames(stem, delay);
    if (made && made->getFrameCount() == 0) ENGINE_WARN("%s: animation \"%s\" has no frames", caller, stem.c_str());
    return made;
}

float BattleAssets::randomOffset(float range) {
    const float draw = static_cast<float>(RandomSource::getInstance()->nextInt(kOffsetDraws));
    // Range 40 with draw 75 gives 40 * 0.75 - 20 = 10; draw 0 gives -20 and draw 99 gives 19.6, so
    // +20 itself is not reached.
    return range * (draw / static_cast<float>(kOffsetDraws)) - range * 0.5f;
}

engine::Vec2 BattleAssets::randomOffset(float rangeX, float rangeY) {
    // Two statements fix the order of the draws. As arguments of one constructor call they could
    // be evaluated in either order, and the same random sequence could then give swapped offsets.
    const float x = randomOffset(rangeX);
    const float y = randomOffset(rangeY);
    return engine::Vec2(x, y);
}

engine::Node* BattleAssets::readElement(const std::string& fileName, engine::Ref* owner) {
    engine::Node* root = LayoutManager::readNodeGraph(fileName, owner, layouts());
    if (!root) ENGINE_WARN("battle display: %s cannot be read", fileName.c_str());
    return root;
}

engine::LayoutDocumentCache* BattleAssets::layouts() {
    // Never destroyed: it retains frames the last battle resolved.
    static auto* cache = new engine::LayoutDocumentCache(kLayoutCapacity);
    // Runs on each call, so ask layouts() again before reading instead of keeping the pointer, or
    // a changed file goes unnoticed.
    cache->dropChangedFiles();
    return cache;
}

bool BattleAssets::runTimeline(engine::Node* root, const std::string& name, const char* caller) {
    // A null root is refused silently, so the result of readElement, which logs its own failure,
    // can be passed straight in.
    if (!root) return false;
    if (widgets::runTimeline(root, name)) return true;
    ENGINE_WARN("%s: no timeline \"%s\"", caller, name.c_str());
    return false;
}
