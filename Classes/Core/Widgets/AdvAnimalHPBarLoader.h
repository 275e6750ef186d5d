/*
 * Hands out autoreleased loaders whose createNode ignores both arguments and returns a bar;
 * whoever keeps a loader must retain it.
 */
#pragma once
// Builds AdvAnimalHPBar nodes for layout files (sprite kind).

#include "Core/Widgets/AdvAnimalHPBar.h"
#include "engine/layout/SpriteLoader.h"

class AdvAnimalHPBarLoader : public engine::SpriteLoader {
public:
    static AdvAnimalHPBarLoader* loader() {
        auto* made = new AdvAnimalHPBarLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return AdvAnimalHPBar::create(); }
};
