#pragma once
// A scene other than the hub that can carry the store overlay (the battle
// and the result scenes): the overlay asks it to take the overlay away when
// its back button is pressed. The scene owns the overlay; the overlay keeps
// a plain pointer to the scene.

class StoreOverlayHost {
public:
    virtual ~StoreOverlayHost() = default;
    virtual void removeInstantShop() = 0;
};
