/*
 * Supplies the factory through which a FriendListMaxFull is made and initialised.
 */
#include "UIScene/Social/FriendListMaxFull.h"

FriendListMaxFull* FriendListMaxFull::create() { return engine::createAndInit<FriendListMaxFull>(); }
