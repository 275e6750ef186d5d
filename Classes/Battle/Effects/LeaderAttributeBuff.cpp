#include "Battle/Effects/LeaderAttributeBuff.h"

LeaderAttributeBuff* LeaderAttributeBuff::create() { return engine::createAndInit<LeaderAttributeBuff>(); }

void LeaderAttributeBuff::setupWithProp(engine::VariantMap& row) {
    AttributeBuff::setupWithProp(row);
    _leaderBuffFlag = engine::lookup(row, "LeaderBuffFlag").asInt();
}
