#pragma once
// Builds LeaderSelectItemAnimal nodes for layout files (sprite kind).

#include "Core/Widgets/LeaderSelectItemAnimal.h"
#include "engine/layout/SpriteLoader.h"

class LeaderSelectItemAnimalLoader : public engine::SpriteLoader {
public:
    static LeaderSelectItemAnimalLoader* loader() {
        auto* made = new LeaderSelectItemAnimalLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return LeaderSelectItemAnimal::create(); }
};
