#pragma once
// Builds MaterialClipBar nodes for layout files (sprite kind).

#include "Core/Widgets/MaterialClipBar.h"
#include "engine/layout/SpriteLoader.h"

class MaterialClipBarLoader : public engine::SpriteLoader {
public:
    static MaterialClipBarLoader* loader() {
        auto* made = new MaterialClipBarLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return MaterialClipBar::create(); }
};
