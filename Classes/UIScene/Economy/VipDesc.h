#pragma once
// What the next VIP level needs: the VIP experience still missing (child 0)
// and that level's badge (child 1). Hidden at the last level.
//
// Ownership: part of the store's layout. Main thread only.

#include "engine/scene/Sprite.h"

class VipDesc : public engine::Sprite {
public:
    enum ChildTag { kNeeded = 0, kBadge = 1 };

    static VipDesc* create();

    void setupDesc();
};
