#pragma once
// What the hub asks of the store overlay (tag 102) read from
// "Shop_ShopLayer_%s.uilx": its set-up with the screen that sent the player
// there (told through updateIAPBack when it closes) and its VIP view.

class HubScene;
class UILayer;

class HubStoreOverlay {
public:
    virtual ~HubStoreOverlay() = default;
    virtual void setupWithScene(HubScene* scene, UILayer* caller) = 0;
    virtual void showPrivilege() = 0;
};
