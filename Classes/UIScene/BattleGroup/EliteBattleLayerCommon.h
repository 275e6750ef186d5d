#pragma once
// The elite stage map of a world: every stage keeps its button; cleared
// ones show their elite star bars, the frontier the flag until it has a
// star, later ones are disabled. A stage press opens the elite pop-up.
//
// Layout as BattleLayerCommon (menu 10, "battlePressed:").
//
// Ownership: a node of the world map's tree; the world map pointer is not
// owned. Main thread only.

#include "Core/Frame/UILayer.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class Sprite;
}
class BattleLayer;

class EliteBattleLayerCommon : public UILayer, public engine::LayoutSelectorResolver {
public:
    static constexpr int kStageMenuTag = 10;

    static EliteBattleLayerCommon* create();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    void setupWithScene(HubScene* scene, BattleLayer* map, int focusStage);
    engine::Sprite* generateStarBar(int stage);
    float getHorizontalPositionByStageID(int stage) const;
    void switchToNormalBattle();
    void battlePressed(engine::Ref* sender);

    int getWorld() const { return _world; }

private:
    int _world = 0;
    BattleLayer* _map = nullptr;
};
