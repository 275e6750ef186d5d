/*
 * Loads a leader buff from its row: the base fields, the attribute bonus and the integer flag.
 */
#include "Battle/Effects/LeaderAttributeBuff.h"

LeaderAttributeBuff* LeaderAttributeBuff::create() { return engine::createAndInit<LeaderAttributeBuff>(); }

void LeaderAttributeBuff::setupWithProp(engine::VariantMap row) {
    BaseBuff::setupWithProp(row);
    readBuffValue(row);
    _leaderBuffFlag = engine::lookup(row, "LeaderBuffFlag").asInt();
}
