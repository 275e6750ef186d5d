#include "Battle/Effects/LeaderAttributeBuffBomb.h"

LeaderAttributeBuffBomb* LeaderAttributeBuffBomb::create() { return engine::createAndInit<LeaderAttributeBuffBomb>(); }

b2Vec2 LeaderAttributeBuffBomb::computeStartSpeedVec() { return b2Vec2(0.0f, 0.0f); }
