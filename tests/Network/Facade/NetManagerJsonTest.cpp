/*
 * Checks the conversion between the engine's variant values and JSON text in both directions, and
 * the masking of bodies meant for the log. The conversions are static functions of the facade, so
 * no scheduler, transport or fixture is involved. Writing and reading treat nulls and empty
 * containers differently, which makes the conversion lossy for some bodies. The tables fix these
 * rules case by case, and the round trip covers a body that avoids the lossy values.
 */
#include <gtest/gtest.h>

#include <string>

#include "Network/NetManager.h"
#include "engine/base/Log.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

TEST(JsonFromValues, RequestTextFollowsTheWireRules) {
    VariantMap inserted;
    inserted.emplace("b", 1);
    inserted.emplace("a", true);
    struct Case {
        const char* what;
        VariantMap body;
        std::string text;
    };
    // A null map entry is dropped, and a body with nothing left gives empty text without even a
    // newline. In a list a null keeps its place unless it is last: {1, null, 2} writes three
    // elements, {1, 2, null} only two. An empty map is written as null but is not dropped, not
    // even at the end of a list. Keys sort by byte value, so Z comes before the underscore and
    // that before a.
    const Case cases[] = {
        {"empty body", {}, ""},
        {"only nulls", {{"x", Variant()}}, ""},
        {"empty map and empty list", {{"a", VariantMap{}}, {"b", VariantList{}}}, "{\"a\":null,\"b\":[]}\n"},
        {"keys ascending whatever the insertion order", inserted, "{\"a\":true,\"b\":1}\n"},
        {"null inside a list", {{"l", VariantList{1, Variant(), 2}}}, "{\"l\":[1,null,2]}\n"},
        {"null at the end of a list", {{"l", VariantList{1, 2, Variant()}}}, "{\"l\":[1,2]}\n"},
        {"empty maps inside a list are nulls",
         {{"l", VariantList{VariantMap{}, 1, VariantMap{}}}},
         "{\"l\":[null,1,null]}\n"},
        {"null entry left out", {{"a", 1}, {"n", Variant()}}, "{\"a\":1}\n"},
        {"float widened, double kept", {{"f", 0.5f}, {"d", 2.25}}, "{\"d\":2.25,\"f\":0.5}\n"},
        {"text and nested map", {{"m", VariantMap{{"s", "x\"y"}}}}, "{\"m\":{\"s\":\"x\\\"y\"}}\n"},
        {"keys by byte order", {{"Z", 1}, {"a", 2}, {"_", 3}}, "{\"Z\":1,\"_\":3,\"a\":2}\n"},
        {"text kept as UTF-8", {{"n", "\xe5\x90\x8d"}}, "{\"n\":\"\xe5\x90\x8d\"}\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, NetManager::mapToRequestText(c.body)) << c.what;
}

TEST(JsonFromValues, EmptyMapIsNullAndEmptyListIsAnArrayAtTheTop) {
    // As a JSON value the empty map is null, whereas mapToRequestText turns the same map into
    // empty text.
    EXPECT_TRUE(NetManager::mapToJson({}).isNull());
    Json::Value list = NetManager::vectorToJson({});
    EXPECT_TRUE(list.isArray());
    EXPECT_EQ(0u, list.size());
}

TEST(ValuesFromJson, ReplyTextFollowsTheWireRules) {
    struct Case {
        const char* what;
        std::string text;
        VariantMap expected;
    };
    // Nulls vanish on reading, so [1,null,3] becomes a list of two and the 3 moves to index 1. The
    // number's spelling and size pick its kind: 5 is an int, 5.0 and 1e3 are doubles, and
    // 2147483648, one past the int range, becomes a double instead of wrapping. Text that is not a
    // JSON object gives an empty map, so callers can't tell a broken reply from an empty one by
    // the map alone.
    const Case cases[] = {
        {"fraction, integer, text, null", R"({"n":5.0,"m":5,"s":"5","z":null})", {{"n", 5.0}, {"m", 5}, {"s", "5"}}},
        {"null inside an array moves the rest up", R"({"l":[1,null,3]})", {{"l", VariantList{1, 3}}}},
        {"32-bit edges stay ints", R"({"a":2147483647,"b":-2147483648})", {{"a", 2147483647}, {"b", INT32_MIN}}},
        {"beyond 32 bits becomes double",
         R"({"a":2147483648,"b":-2147483649,"c":4294967295,"d":18446744073709551615})",
         {{"a", 2147483648.0}, {"b", -2147483649.0}, {"c", 4294967295.0}, {"d", 18446744073709551615.0}}},
        {"exponent becomes double", R"({"e":1e3})", {{"e", 1000.0}}},
        {"bools, nested object, nested list",
         R"({"t":true,"f":false,"o":{"k":[[1],{}]}})",
         {{"t", true}, {"f", false}, {"o", VariantMap{{"k", VariantList{VariantList{1}, VariantMap{}}}}}}},
        {"null top level", "null\n", {}},
        {"empty text", "", {}},
        {"array top level", "[1,2]", {}},
        {"not json", "{\"a\":", {}},
        {"garbage", "\x01\x02zz", {}},
    };
    for (const Case& c : cases) {
        VariantMap got = NetManager::jsonTextToMap(c.text);
        EXPECT_EQ(c.expected, got) << c.what;
    }
    // Variant equality is by kind, but spell out the two kinds that matter.
    VariantMap kinds = NetManager::jsonTextToMap(R"({"n":5.0,"m":5})");
    EXPECT_EQ(Variant::Type::Double, kinds["n"].getType());
    EXPECT_EQ(Variant::Type::Int, kinds["m"].getType());
}

TEST(ValuesFromJson, TopLevelArrayConvertsElementByElement) {
    Json::Value root;
    ASSERT_TRUE(NetManager::parseJson("[1,null,3,\"x\"]", &root));
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((VariantList{1, 3, "x"}), NetManager::jsonToVector(root));
    EXPECT_TRUE(NetManager::jsonToVector(Json::Value(Json::objectValue)).empty());
}

TEST(ValuesFromJson, NestingBeyondTheReaderLimitIsAnEmptyMapNotACrash) {
    engine::LogCapture log;
    // The 5000 brackets are balanced and sit inside an object, so the text is well formed and
    // depth is the sole reason to refuse it. JsonCpp stops at a nesting limit, 1000 by default,
    // and that failure must end as a logged message and an empty map.
    std::string deep = "{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}";
    EXPECT_TRUE(NetManager::jsonTextToMap(deep).empty());
    EXPECT_TRUE(log.contains("not JSON"));
}

TEST(ValuesFromJson, RoundTripKeepsKindsAndValues) {
    // No value here is null or an empty map, because those do not survive: {"a": {}} is written as
    // "a":null, and reading that back drops the key.
    VariantMap body{{"id", 7},
                    {"rate", 0.25},
                    {"name", "bob"},
                    {"ok", true},
                    {"desc", VariantList{1, 2, VariantMap{{"k", -3}}}},
                    {"sub", VariantMap{{"x", "y"}}}};
    EXPECT_EQ(body, NetManager::jsonTextToMap(NetManager::mapToRequestText(body)));
}

TEST(LoggedBodies, CredentialValuesAreMaskedAtAnyDepth) {
    // The secrets sit at the top level, in a nested map and in a map inside a list, so masking has
    // to descend into both container kinds.
    VariantMap body{{"pwd", "hunter2"},
                    {"token", "tok-123"},
                    {"name", "bob"},
                    {"inner", VariantMap{{"gm_login_str", "gm-secret"}}},
                    {"list", VariantList{VariantMap{{"pwd", "deep-pw"}}}}};
    std::string text = NetManager::maskedBodyText(body);
    for (const char* secret : {"hunter2", "tok-123", "gm-secret", "deep-pw"})
        EXPECT_EQ(std::string::npos, text.find(secret)) << text;
    // Masking replaces the value but leaves the key, and other fields stay readable.
    EXPECT_NE(std::string::npos, text.find("\"name\":\"bob\""));
    EXPECT_NE(std::string::npos, text.find("\"pwd\""));
    // An empty body is logged as null with no trailing newline, unlike the request text, which is
    // empty.
    EXPECT_EQ("null", NetManager::maskedBodyText({}));
}
