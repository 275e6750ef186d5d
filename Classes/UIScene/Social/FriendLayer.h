#pragma once
// A further friend page class its layouts may name; no screen of the hub
// opens it, so it only needs to be creatable by its loader.
//
// Ownership as FriendBaseLayer.

#include "UIScene/Social/FriendBaseLayer.h"

class FriendLayer : public FriendBaseLayer {
public:
    static FriendLayer* create();
};
