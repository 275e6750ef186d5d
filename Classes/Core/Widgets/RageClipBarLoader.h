#pragma once
// Builds RageClipBar nodes for layout files (sprite kind).

#include "Core/Widgets/RageClipBar.h"
#include "engine/layout/SpriteLoader.h"

class RageClipBarLoader : public engine::SpriteLoader {
public:
    static RageClipBarLoader* loader() {
        auto* made = new RageClipBarLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return RageClipBar::create(); }
};
