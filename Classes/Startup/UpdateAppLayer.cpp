/*
 * Shows an opaque black notice and ties the layout's okPress button to the change back to the
 * start-up scene.
 */
#include "Startup/UpdateAppLayer.h"

#include "Core/Frame/SceneManager.h"

UpdateAppLayer* UpdateAppLayer::create() { return engine::createAndInit<UpdateAppLayer>(); }

bool UpdateAppLayer::init() { return engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 255)); }

engine::MenuHandler UpdateAppLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Other names or targets get an empty handler.
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    return {};
}

void UpdateAppLayer::okPress(engine::Ref*) { SceneManager::getInstance()->changeInitScene(); }
