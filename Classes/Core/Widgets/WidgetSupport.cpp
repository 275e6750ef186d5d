#include "Core/Widgets/WidgetSupport.h"

#include "engine/layout/TimelineManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/AtlasLabel.h"
#include "engine/ui/BitmapFontLabel.h"
#include "engine/ui/SystemFontLabel.h"

namespace widgets {

bool setLabelText(engine::Node* label, const std::string& text) {
    if (auto* bitmap = dynamic_cast<engine::BitmapFontLabel*>(label)) {
        bitmap->setString(text);
        return true;
    }
    if (auto* system = dynamic_cast<engine::SystemFontLabel*>(label)) {
        system->setString(text);
        return true;
    }
    if (auto* atlas = dynamic_cast<engine::AtlasLabel*>(label)) {
        atlas->setString(text);
        return true;
    }
    return false;
}

std::string getLabelText(const engine::Node* label) {
    if (auto* bitmap = dynamic_cast<const engine::BitmapFontLabel*>(label)) return bitmap->getString();
    if (auto* system = dynamic_cast<const engine::SystemFontLabel*>(label)) return system->getString();
    if (auto* atlas = dynamic_cast<const engine::AtlasLabel*>(label)) return atlas->getString();
    return std::string();
}

bool showFrame(engine::Node* node, const std::string& frameName) {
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
