/*
 * Makes the star bar for a stage, hangs it on the stage's button and finds a button's x by its
 * tag; a bar from starBar is meant to be handed on to addStarBar.
 */
#include "UIScene/BattleGroup/StageMapSupport.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace stagemap {

engine::Sprite* starBar(int stars) {
    // The count is raised to at least 1, so 0 stars loads level_star_1.png.
    const std::string frame = "level_star_" + std::to_string(std::max(stars, 1)) + ".png";
    engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName(frame);
    if (bar) return bar;
    ENGINE_WARN("stage map: no frame %s", frame.c_str());
    return engine::Sprite::create();
}

void addStarBar(engine::Node* button, engine::Sprite* bar) {
    if (!button || !bar) return;
    bar->setPosition(engine::Vec2(button->getContentSize().width / 2, -5.0f));
    button->addChild(bar);
}

float stagePositionX(engine::Node* menu, int stage) {
    engine::Node* button = menu ? menu->getChildByTag(stage) : nullptr;
    return button ? button->getPosition().x : 0.0f;
}

}  // namespace stagemap
