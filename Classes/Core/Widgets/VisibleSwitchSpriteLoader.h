/*
 * Supplies an autoreleased loader, to be retained by whoever keeps it, whose createNode returns a
 * new VisibleSwitchSprite and uses neither argument.
 */
#pragma once
// Builds VisibleSwitchSprite nodes for layout files (sprite kind).

#include "Core/Widgets/VisibleSwitchSprite.h"
#include "engine/layout/SpriteLoader.h"

class VisibleSwitchSpriteLoader : public engine::SpriteLoader {
public:
    static VisibleSwitchSpriteLoader* loader() {
        auto* made = new VisibleSwitchSpriteLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return VisibleSwitchSprite::create(); }
};
