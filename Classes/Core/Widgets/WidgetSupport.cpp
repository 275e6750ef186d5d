/*
 * Looks up the sprite, frame or timeline before acting on it, so a failed lookup leaves the node
 * untouched and reports false.
 */
#include "Core/Widgets/WidgetSupport.h"

#include "engine/layout/TimelineManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace widgets {

bool showFrame(engine::Node* node, const std::string& frameName) {
    // The cast yields null for a null node as well as for another node type, so one test covers
    // both.
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite) return false;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(frameName);
    if (!frame) return false;
    sprite->setSpriteFrame(frame);
    return true;
}

bool runTimeline(engine::Node* root, const std::string& name) {
    engine::TimelineManager* timelines = engine::TimelineManager::fromNode(root);
    if (!timelines || !timelines->hasTimeline(name)) return false;
    return timelines->runTimelineNamed(name);
}

}  // namespace widgets
