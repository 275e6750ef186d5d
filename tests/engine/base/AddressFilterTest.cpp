/*
 * Checks a filter over addresses that may say maybe for a key it does not hold but must not deny
 * one it does, along with the erase counter that tells the owner when a rebuild is due. Only
 * addresses matter, so plain int vectors serve as a supply of distinct pointers.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/base/AddressFilter.h"

namespace engine {
namespace {

TEST(AddressFilter, EveryAddressInsertedReadsMaybeAndAnEmptyFilterKnowsNone) {
    std::vector<int> cells(20000);
    AddressFilter filter;
    for (const int& cell : cells) EXPECT_FALSE(filter.mayContain(&cell));
    for (const int& cell : cells) filter.insert(&cell);
    for (const int& cell : cells) ASSERT_TRUE(filter.mayContain(&cell));
}

TEST(AddressFilter, ARebuildKeepsTheLiveKeysAndForgetsMostErasedOnes) {
    std::vector<int> cells(3000);
    std::map<const void*, int> table;
    AddressFilter filter;
    for (const int& cell : cells) {
        table[&cell] = 0;
        filter.insert(&cell);
    }
    // Erasing the even indices leaves 1,500 odd ones live. The filter is not told, so only the
    // rebuild from the table can make it forget.
    for (std::size_t i = 0; i < cells.size(); i += 2) table.erase(&cells[i]);
    filter.rebuild(table);
    int erasedStillMaybe = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i % 2 == 1)
            ASSERT_TRUE(filter.mayContain(&cells[i])) << i;
        else
            erasedStillMaybe += filter.mayContain(&cells[i]) ? 1 : 0;
    }
    // 1,500 live keys in 32,768 bits: a few percent of false "maybe".
    EXPECT_LT(erasedStillMaybe, 150);
}

TEST(AddressFilter, ARebuildIsAskedForOnceErasuresOutnumberTheLiveKeysAndNotBefore) {
    struct Case {
        std::size_t live;
        std::size_t erasesBeforeAsking;  // erasures that do not ask
    };
    // Below 4,096 live keys the bar stays at 4,096 erasures.
    for (const Case& c : {Case{0, 4096}, Case{10, 4096}, Case{4096, 4096}, Case{5000, 5000}}) {
        AddressFilter filter;
        // The first erasure past the bar asks: with 10 live keys that is number 4,097, with 5,000
        // live keys number 5,001.
        for (std::size_t i = 0; i < c.erasesBeforeAsking; ++i) ASSERT_FALSE(filter.noteErase(c.live)) << c.live;
        EXPECT_TRUE(filter.noteErase(c.live)) << c.live;
        filter.clear();
        EXPECT_FALSE(filter.noteErase(c.live)) << "a clear starts the count again";
    }
}

}  // namespace
}  // namespace engine
