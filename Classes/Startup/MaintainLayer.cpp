#include "Startup/MaintainLayer.h"

#include "Core/Frame/SceneManager.h"

MaintainLayer* MaintainLayer::create() { return engine::createAndInit<MaintainLayer>(); }

bool MaintainLayer::init() { return engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 255)); }

engine::MenuHandler MaintainLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    return {};
}

void MaintainLayer::okPress(engine::Ref*) { SceneManager::getInstance()->changeInitScene(); }
