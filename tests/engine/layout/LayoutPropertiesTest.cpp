/*
 * Looks up settings by name and by numbered key through an index built over a map, and checks
 * which keys are reported as unused. An index is made once per map, and a properties object on top
 * of it keeps track of what was taken.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/layout/LayoutProperties.h"
#include "engine/layout/LayoutPropertyIndex.h"
#include "engine/layout/LayoutPropertyKey.h"

using namespace engine;

namespace {

// "k00" .. "k<count-1>", each holding its number.
VariantMap numberedSettings(int count) {
    // The padding to two digits makes text order equal number order for counts up to 100, so the
    // entry at position i holds i.
    VariantMap map;
    for (int i = 0; i < count; ++i) map.emplace((i < 10 ? "k0" : "k") + std::to_string(i), Variant(i));
    return map;
}

// First: its key must get a number below the index's 64 slots.
TEST(LayoutPropertiesTest, AKeyNumberedAfterTheIndexWasMadeIsStillFound) {
    const VariantMap map{{"lateNumberedSetting", Variant(7)}, {"tag", Variant(1)}};
    const LayoutPropertyIndex index(map);
    const LayoutPropertyKey late = LayoutPropertyKey::numbered("lateNumberedSetting");
    ASSERT_LT(late.number(), 64u) << "a number the index has a slot for";
    const std::string file = "file", name = "Node";
    LayoutProperties properties(index, file, " ", name);
    int value = 0;
    EXPECT_TRUE(properties.has(late));
    EXPECT_TRUE(properties.takeInt(late, &value));
    EXPECT_EQ(value, 7);
    // Asking for a key that the map lacks must not make it appear among the unused ones.
    EXPECT_FALSE(properties.has(LayoutPropertyKey::numbered("neverInTheMap")));
    EXPECT_EQ(properties.unusedKeys(), std::vector<std::string>{"tag"});
}

TEST(LayoutPropertiesTest, EveryKeyIsFoundAndOnlyTheKeysNotTakenAreReportedInKeyOrder) {
    struct Case {
        const char* what;
        int count;
        std::vector<int> taken;
    };
    // The counts lie on both sides of 64: entries 0 and 63 are the ends of the first 64, and 64 is
    // the first one beyond.
    const Case cases[] = {
        {"none taken", 3, {}},
        {"all taken", 5, {0, 1, 2, 3, 4}},
        {"a full word of entries", 64, {0, 63}},
        {"entries past the 64th", 70, {1, 64, 69}},
    };
    for (const Case& c : cases) {
        const VariantMap map = numberedSettings(c.count);
        // Numbered before the index is made: found by number when the
        // numbers are low enough, by name past them.
        std::vector<LayoutPropertyKey> keys;
        for (const auto& [key, value] : map) keys.push_back(LayoutPropertyKey::numbered(key.c_str()));
        const LayoutPropertyIndex index(map);
        const std::string file = "file", name = "Node";
        LayoutProperties properties(index, file, " ", name);
        for (int i : c.taken) {
            // Every other key by a numbered key, the rest by name.
            const std::string key = (i < 10 ? "k0" : "k") + std::to_string(i);
            // No entry holds -1, so a take that reports success without writing a value is
            // noticed.
            int value = -1;
            if (i % 2)
                EXPECT_TRUE(properties.takeInt(keys[static_cast<std::size_t>(i)], &value)) << c.what << key;
            else
                EXPECT_TRUE(properties.takeInt(key, &value)) << c.what << key;
            EXPECT_EQ(value, i) << c.what;
        }
        std::vector<std::string> expected;
        for (const auto& [key, value] : map)
            if (std::find(c.taken.begin(), c.taken.end(), value.asInt()) == c.taken.end()) expected.push_back(key);
        EXPECT_EQ(properties.unusedKeys(), expected) << c.what;
    }
}

}  // namespace
