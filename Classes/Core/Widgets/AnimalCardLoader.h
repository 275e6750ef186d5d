/*
 * Hands out a new autoreleased loader on each loader() call; its createNode returns a card
 * whatever parent or reader is passed.
 */
#pragma once
// Builds AnimalCard nodes for layout files (sprite kind).

#include "Core/Widgets/AnimalCard.h"
#include "engine/layout/SpriteLoader.h"

class AnimalCardLoader : public engine::SpriteLoader {
public:
    static AnimalCardLoader* loader() {
        auto* made = new AnimalCardLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return AnimalCard::create(); }
};
