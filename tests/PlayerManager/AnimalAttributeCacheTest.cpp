#include <gtest/gtest.h>

#include "PlayerManager/AnimalAttributeCache.h"

namespace {

AnimalAttributeCache::Inputs inputsOf(int kind) { return {kind, 1, 1, 1, -1, -1, -1, 0, 0, 0, 0}; }

TEST(AnimalAttributeCache, KeepsUpToItsLimitAndStartsAgainWithTheEntryPastIt) {
    AnimalAttributeCache cache;
    for (int kind = 0; kind < static_cast<int>(AnimalAttributeCache::kMaxKept); ++kind)
        cache.store(inputsOf(kind), {kind, 0, 0, 0});
    ASSERT_EQ(cache.size(), AnimalAttributeCache::kMaxKept);
    const AnimalAttributeCache::Values* first = cache.find(inputsOf(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->hp, 0);

    const int past = static_cast<int>(AnimalAttributeCache::kMaxKept);
    cache.store(inputsOf(past), {past, 0, 0, 0});
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.find(inputsOf(0)), nullptr);
    ASSERT_NE(cache.find(inputsOf(past)), nullptr);
    EXPECT_EQ(cache.find(inputsOf(past))->hp, past);
}

}  // namespace
