/*
 * Supplies the dialog's dimmed background, its touch blocking and its one button. The layer blocks
 * nothing until setup() is called, which SceneManager does just before adding it.
 */
#include "Core/Frame/PlayerExceedLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/Frame/TouchBlocker.h"

PlayerExceedLayer* PlayerExceedLayer::create() { return engine::createAndInit<PlayerExceedLayer>(); }

bool PlayerExceedLayer::init() { return initWithColor(engine::Color4B(0, 0, 0, 200)); }

void PlayerExceedLayer::setup() { TouchBlocker::blockBelow(this); }

void PlayerExceedLayer::okPress(engine::Ref*) { SceneManager::getInstance()->changeInitScene(); }

// Only "okPress" aimed at this layer gets a handler; anything else gets an empty one.
engine::MenuHandler PlayerExceedLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    return {};
}

engine::CallFuncHandler PlayerExceedLayer::onResolveCallFuncSelector(engine::Ref*, const std::string&) { return {}; }

engine::ControlHandler PlayerExceedLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
