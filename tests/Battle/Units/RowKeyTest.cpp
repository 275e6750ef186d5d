#include <gtest/gtest.h>

#include "Battle/Units/RowKey.h"

using engine::Variant;
using engine::VariantMap;

TEST(RowKeyTest, EachSearchFindsItsOwnKeyWhateverTheKeyBeforeIt) {
    const VariantMap row{{"Float", 1},
                         {"FloatFlag", 2},
                         {"FloatResetVelocityForward", 3},
                         {"FloatResetVelocityForwardMore", 4},
                         {"", 5}};
    // Searched in this order: a long key leaves its text behind in the
    // shared buffer, so each shorter one that follows must not read it.
    const struct {
        const char* key;
        int value;  // 0: the row has no such key
    } cases[] = {
        {"FloatResetVelocityForwardMore", 4},
        {"FloatResetVelocityForward", 3},
        {"FloatFlag", 2},
        {"Float", 1},
        {"FloatResetVelocity", 0},
        {"Flo", 0},
        {"", 5},
        {nullptr, 5},
        {"FloatFlagX", 0},
        {"FloatFlag", 2},
    };
    for (const auto& c : cases) {
        const char* shown = c.key ? c.key : "(null)";
        const Variant* found = RowKey::findIf(row, c.key);
        const Variant& value = RowKey::find(row, c.key);
        if (c.value == 0) {
            EXPECT_EQ(found, nullptr) << shown;
            EXPECT_EQ(&value, &Variant::null()) << shown;
        } else {
            ASSERT_NE(found, nullptr) << shown;
            EXPECT_EQ(found->asInt(), c.value) << shown;
            EXPECT_EQ(&value, found) << shown;
        }
    }
}
