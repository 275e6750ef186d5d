#pragma once
// The normal stage map of a world (the world map's scrolling content):
// cleared stages hidden except bosses with their star bars, the flag on the
// next stage, locked stages disabled, and two teaser bubbles over stages
// still ahead. A stage press opens the stage pop-up at level 0.
//
// Layout: menu 10 of stage buttons (tag = stage index), each bound to
// "battlePressed:".
//
// Ownership: a node of the world map's tree; the world map pointer is not
// owned. Main thread only.

#include "Core/Frame/UILayer.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Sprite;
}
class BattleLayer;

class BattleLayerCommon : public UILayer, public engine::LayoutSelectorResolver {
public:
    static constexpr int kStageMenuTag = 10;

    static BattleLayerCommon* create();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    void setupWithScene(HubScene* scene, BattleLayer* map, int focusStage);
    // Stage indices of the world whose level 0 is a boss level, in order.
    engine::VariantList getBossLevelArrayInWorld(int world) const;
    bool isBossLevelByStageID(int stage, const engine::VariantList& bosses) const;
    engine::Sprite* generateStarBar(int stage);
    float getHorizontalPositionByStageID(int stage) const;
    void checkBubbleIcon();
    bool isLevelUnlock(int stageKey) const;
    engine::Node* getStage0Node() const;
    engine::Node* getStage1Node() const;
    void switchToEliteBattle();
    void battlePressed(engine::Ref* sender);

    int getWorld() const { return _world; }
    // The flag added on the next stage, or null.
    engine::Node* getFlag() const { return _flag; }

private:
    int _world = 0;
    BattleLayer* _map = nullptr;
    engine::Node* _flag = nullptr;
};
