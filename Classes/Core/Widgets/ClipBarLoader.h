#pragma once
// Builds ClipBar nodes for layout files (sprite kind).

#include "Core/Widgets/ClipBar.h"
#include "engine/layout/SpriteLoader.h"

class ClipBarLoader : public engine::SpriteLoader {
public:
    static ClipBarLoader* loader() {
        auto* made = new ClipBarLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return ClipBar::create(); }
};
