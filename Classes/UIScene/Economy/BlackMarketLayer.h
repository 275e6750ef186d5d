#pragma once
// The black market: goods for gold or diamonds. Child 2 shows the gold
// ("%dK" from a million), child 3 the diamonds. Its tutorial starts at
// set-up and after the list while the player has not seen it.
//
// Ownership as MarketBaseLayer. Main thread only.

#include "UIScene/Economy/MarketBaseLayer.h"

class BlackMarketLayer : public MarketBaseLayer {
public:
    enum Tag { kGoldLabel = 2, kDiamondLabel = 3 };

    static BlackMarketLayer* create();

    void setupWithScene(HubScene* scene) override;
    void setPlayerStatus() override;
    void closePress(engine::Ref* sender) override;
    void refreshPress(engine::Ref* sender);
    void switchPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
