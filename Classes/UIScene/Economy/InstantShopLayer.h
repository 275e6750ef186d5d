#pragma once
// The store over whatever is on screen (store overlay): the store page's
// rows and views above the hub (tag 102), the battle or the result scene.
// Its back button tells the screen that opened it (updateIAPBack, bought or
// not) and asks its host to take it away; nothing of it works while a
// payment runs.
//
// Ownership: the host scene owns the overlay; the host and the back
// delegate (the page or dialog that opened it, may be null) are not owned
// and outlive it. Main thread only.

#include "UIScene/Economy/ShopLayer.h"
#include "UIScene/HubStoreOverlay.h"

class StoreOverlayHost;
class UIScene;

class InstantShopLayer : public ShopLayer, public HubStoreOverlay {
public:
    static InstantShopLayer* create();

    bool init() override;

    virtual UILayer* getBackDelegate() const { return _backDelegate; }
    virtual void setBackDelegate(UILayer* back) { _backDelegate = back; }

    using ShopLayer::setupWithScene;
    void setupWithScene(HubScene* scene, UILayer* back) override;
    // Over the battle or the result scene: no hub.
    void setupWithGameScene(StoreOverlayHost* battle, UILayer* back);
    void setupWithResultScene(StoreOverlayHost* result, UILayer* back);
    void showPrivilege() override;
    void backButtonPressed(engine::Ref* sender) override;

    UIScene* getHubHost() const { return _hub; }
    StoreOverlayHost* getSceneHost() const { return _sceneHost; }

private:
    UIScene* _hub = nullptr;
    StoreOverlayHost* _sceneHost = nullptr;
    UILayer* _backDelegate = nullptr;
};
