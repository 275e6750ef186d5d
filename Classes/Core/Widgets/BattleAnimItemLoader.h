/*
 * The loader is autoreleased, so a caller that keeps it must retain it; each createNode call
 * yields a separate BattleAnimItem and ignores its arguments.
 */
#pragma once
// Builds BattleAnimItem nodes for layout files (sprite kind).

#include "Core/Widgets/BattleAnimItem.h"
#include "engine/layout/SpriteLoader.h"

class BattleAnimItemLoader : public engine::SpriteLoader {
public:
    static BattleAnimItemLoader* loader() {
        auto* made = new BattleAnimItemLoader();
        made->autorelease();
        return made;
    }
    engine::Node* createNode(engine::Node*, engine::LayoutReader*) override { return BattleAnimItem::create(); }
};
