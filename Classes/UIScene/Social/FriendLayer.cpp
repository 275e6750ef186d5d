/*
 * Supplies the factory through which a FriendLayer is made and initialised.
 */
#include "UIScene/Social/FriendLayer.h"

FriendLayer* FriendLayer::create() { return engine::createAndInit<FriendLayer>(); }
