#include "Core/Frame/PlayerExceedLayer.h"

#include "Core/Frame/SceneManager.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace {

// Blocks the nodes below; the dispatcher drops the listener with the node.
void swallowTouches(engine::Node* node) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->setSwallowTouches(true);
    node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

}  // namespace

PlayerExceedLayer* PlayerExceedLayer::create() { return engine::createAndInit<PlayerExceedLayer>(); }

bool PlayerExceedLayer::init() { return initWithColor(engine::Color4B(0, 0, 0, 200)); }

void PlayerExceedLayer::setup() { swallowTouches(this); }

void PlayerExceedLayer::okPress(engine::Ref*) { SceneManager::getInstance()->changeInitScene(); }

engine::MenuHandler PlayerExceedLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    return {};
}

engine::CallFuncHandler PlayerExceedLayer::onResolveCallFuncSelector(engine::Ref*, const std::string&) { return {}; }

engine::ControlHandler PlayerExceedLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
