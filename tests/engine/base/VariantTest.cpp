/*
 * Checks the dynamic value type in three respects: how each kind converts to int, double, bool and
 * text, how lookups treat missing keys, and how copies relate to their source. Lookup has two
 * sides, a const one that leaves the map alone and answers with one shared null, and a subscript
 * that inserts. The tests compare addresses as well as values to tell the shared null from a fresh
 * one.
 */
#include <gtest/gtest.h>

#include "engine/base/Variant.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

TEST(Variant, ConversionsFollowTheTableRules) {
    // One value with all four conversions expected of it. Doubles lose their fraction towards
    // zero, so -2.75 gives -2, and numbers too large for int stop at 2147483647. Text is read as a
    // number up to the first character that does not fit, so "123abc" gives 123. As a bool, only
    // the texts "0" and "false" are false here, while the empty text is true.
    struct Case {
        Variant value;
        int asInt;
        double asDouble;
        bool asBool;
        std::string asString;
    };
    const Case cases[] = {
        {Variant(), 0, 0.0, false, ""},
        {Variant(true), 1, 1.0, true, "true"},
        {Variant(42), 42, 42.0, true, "42"},
        {Variant(-7), -7, -7.0, true, "-7"},
        {Variant(2.75), 2, 2.75, true, "2.75"},
        {Variant(-2.75), -2, -2.75, true, "-2.75"},
        {Variant(1.5f), 1, 1.5, true, "1.5"},
        {Variant("123abc"), 123, 123.0, true, "123abc"},
        {Variant("abc"), 0, 0.0, true, "abc"},
        {Variant(""), 0, 0.0, true, ""},
        {Variant("0"), 0, 0.0, false, "0"},
        {Variant("false"), 0, 0.0, false, "false"},
        {Variant("  -15x"), -15, -15.0, true, "  -15x"},
        {Variant(1e12), 2147483647, 1e12, true, "1000000000000"},
        {Variant("99999999999"), 2147483647, 99999999999.0, true, "99999999999"},
        {Variant(VariantList{1, 2}), 0, 0.0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asString);
        EXPECT_EQ(c.value.asInt(), c.asInt);
        EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
        EXPECT_EQ(c.value.asBool(), c.asBool);
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Variant, ConstLookupNeverInsertsAndYieldsTheSharedNull) {
    VariantMap map{{"a", 1}};
    // Being const selects the subscript that does not insert, which the size check below confirms.
    const Variant value(map);
    EXPECT_TRUE(value["missing"].isNull());
    EXPECT_EQ(&value["missing"], &Variant::null());
    EXPECT_EQ(value.size(), 1u);
    EXPECT_TRUE(engine::lookup(map, "nope").isNull());
    EXPECT_EQ(map.size(), 1u);
    // Asking a map for a list position also yields null.
    EXPECT_TRUE(value.at(3).isNull());
}

TEST(Variant, KeysGivenAsTextFindExactlyTheirOwnEntry) {
    // Keys sharing prefixes, short and longer than a string's inline buffer.
    const VariantMap map{{"Float", 1},
                         {"FloatFlag", 2},
                         {"FloatResetVelocityForward", 3},
                         {"FloatResetVelocityForwardMore", 4},
                         {"", 5}};
    const Variant value(map);
    // Zero can mark a missing key because no entry of the map above has the value 0.
    const struct {
        const char* key;
        int value;  // 0: the map has no such key
    } cases[] = {
        {"FloatResetVelocityForwardMore", 4},
        {"FloatResetVelocityForward", 3},
        {"FloatFlag", 2},
        {"Float", 1},
        {"", 5},
        {"FloatResetVelocity", 0},
        {"Flo", 0},
        {"FloatFlagX", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const Variant* found = engine::findValue(map, c.key);
        // The same key goes in as a C string and as a view, so both ways of passing it must reach
        // the same entry.
        const std::string_view view(c.key);
        if (c.value == 0) {
            EXPECT_EQ(found, nullptr);
            EXPECT_EQ(&engine::lookup(map, view), &Variant::null());
            EXPECT_FALSE(value.has(c.key));
            EXPECT_TRUE(value[c.key].isNull());
        } else {
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->asInt(), c.value);
            EXPECT_EQ(&engine::lookup(map, view), found);
            EXPECT_EQ(value[c.key].asInt(), c.value);
            EXPECT_TRUE(value.has(view));
        }
    }
}

TEST(Variant, InsertingSubscriptAddsNullAndTurnsNullIntoMap) {
    Variant value;
    // The first subscript turns the null into a map and adds a null at "b". The second turns that
    // null into a map in turn, which receives "c".
    value["b"]["c"] = 3;
    (void)value["a"];
    ASSERT_TRUE(value.isMap());
    EXPECT_EQ(value.size(), 2u);
    EXPECT_TRUE(value.at("a").isNull());
    EXPECT_EQ(value.at("b").at("c").asInt(), 3);
    // Keys iterate in ascending order.
    EXPECT_EQ(value.asMap().begin()->first, "a");
}

TEST(Variant, CopiesAreDeep) {
    Variant original(VariantMap{{"list", VariantList{1, "two"}}});
    Variant copy = original;
    // Changes a list nested inside the copy. If the two shared it, the original would also grow to
    // 3 elements.
    copy["list"].asMutableList().push_back(3.0);
    EXPECT_EQ(original["list"].size(), 2u);
    EXPECT_EQ(copy["list"].size(), 3u);
    EXPECT_NE(original, copy);
}

TEST(Variant, WideIntegersLandInTheIntKind) {
    EXPECT_TRUE(Variant(7L).isInt());
    EXPECT_TRUE(Variant(static_cast<unsigned char>(7)).isInt());
    // A bool must keep its own kind and not be taken in as an integer like the types above.
    EXPECT_TRUE(Variant(true).isBool());
}
