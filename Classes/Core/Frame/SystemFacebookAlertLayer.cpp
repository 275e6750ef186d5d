#include "Core/Frame/SystemFacebookAlertLayer.h"

#include "Core/Frame/SceneManager.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/ui/BitmapFontLabel.h"
#include "engine/ui/SystemFontLabel.h"

namespace {

// Blocks the nodes below; the dispatcher drops the listener with the node.
void swallowTouches(engine::Node* node) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->setSwallowTouches(true);
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

}  // namespace

SystemFacebookAlertLayer* SystemFacebookAlertLayer::create() {
    return engine::createAndInit<SystemFacebookAlertLayer>();
}

bool SystemFacebookAlertLayer::init() { return initWithColor(engine::Color4B(0, 0, 0, 200)); }

void SystemFacebookAlertLayer::setup(const std::string& text) {
    engine::Node* label = getChildByTag(kTextLabelTag);
    if (auto* bitmap = dynamic_cast<engine::BitmapFontLabel*>(label)) {
        bitmap->setString(text);
    } else if (auto* system = dynamic_cast<engine::SystemFontLabel*>(label)) {
        system->setString(text);
    } else {
        ENGINE_LOG("message dialog: no text label");
    }
    swallowTouches(this);
}

void SystemFacebookAlertLayer::okPress(engine::Ref*) { SceneManager::getInstance()->changeInitScene(); }

engine::MenuHandler SystemFacebookAlertLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    return {};
}

engine::CallFuncHandler SystemFacebookAlertLayer::onResolveCallFuncSelector(engine::Ref*, const std::string&) {
    return {};
}

engine::ControlHandler SystemFacebookAlertLayer::onResolveControlSelector(engine::Ref*, const std::string&) {
    return {};
}
