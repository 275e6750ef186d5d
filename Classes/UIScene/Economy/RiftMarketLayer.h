#pragma once
// The rift market: goods for rift coins (child 3).
//
// Ownership as MarketBaseLayer. Main thread only.

#include "UIScene/Economy/MarketBaseLayer.h"

class RiftMarketLayer : public MarketBaseLayer {
public:
    enum Tag { kRiftCoinLabel = 3 };

    static RiftMarketLayer* create();

    void setupWithScene(HubScene* scene) override;
    void setPlayerStatus() override;
    void closePress(engine::Ref* sender) override;
    void refreshPress(engine::Ref* sender);
    void switchPress(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
