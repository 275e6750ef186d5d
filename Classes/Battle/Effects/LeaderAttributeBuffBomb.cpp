#include "Battle/Effects/LeaderAttributeBuffBomb.h"

LeaderAttributeBuffBomb* LeaderAttributeBuffBomb::create() { return engine::createAndInit<LeaderAttributeBuffBomb>(); }
