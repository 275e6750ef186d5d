/*
 * Checks that values written as property list XML read back equal, and pins down how the reader
 * treats each element kind and each sort of broken document. The round-trip tests feed the
 * writer's text straight to the reader, while the reader tests wrap hand-written bodies in a
 * minimal document. Both go through one helper that expects success; the failure test calls the
 * parser itself and also checks the output value and the log.
 */
#include <gtest/gtest.h>

#include <climits>

#include "PlatformTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/PlistReader.h"
#include "engine/platform/PlistWriter.h"

namespace {

using engine::PlistReader;
using engine::PlistWriter;
using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

Variant parsed(const std::string& xml) {
    // Starts as a string so that a parse which succeeds without setting its output shows up. An
    // empty plist, for one, has to replace this with null.
    Variant out = "untouched";
    EXPECT_TRUE(PlistReader::parse(xml, &out)) << xml;
    return out;
}

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\"?><plist version=\"1.0\">" + body + "</plist>";
}

TEST(PlistRoundTrip, EveryKindReadsBackAsWritten) {
    VariantMap nested;
    nested["deep"] = VariantList{Variant(1), Variant("two"), Variant(VariantMap{{"three", Variant(3.5)}})};
    VariantMap root;
    root["true"] = true;
    root["false"] = false;
    root["int"] = -42;
    root["intMax"] = INT_MAX;
    root["intMin"] = INT_MIN;
    root["double"] = 0.1;
    root["tiny"] = 1e-300;
    // Markup characters must be escaped on writing, and the last two characters take three UTF-8
    // bytes each.
    root["text"] = "a & b < c > d \"q\" 'q' \xE4\xB8\xAD\xE6\x96\x87";
    // An XML parser turns a raw CR LF into a single LF, so this text only survives if the carriage
    // return is written in an escaped form.
    root["lines"] = "one\r\ntwo\n";
    root["blanks"] = "   ";
    root["empty"] = "";
    root["list"] = VariantList{Variant(true), Variant(7), Variant("x")};
    root["emptyList"] = VariantList{};
    root["emptyMap"] = VariantMap{};
    root["nested"] = nested;
    root["key with <markup> & spaces"] = 1;

    const std::string xml = PlistWriter::toXml(Variant(root));
    EXPECT_EQ(parsed(xml), Variant(root)) << xml;
}

TEST(PlistRoundTrip, FloatsComeBackAsTheSameNumberInDoubleKind) {
    // 0.1f is not the double 0.1. The text needs enough digits for the double read back to narrow
    // to exactly this float.
    const float value = 0.1f;
    Variant back = parsed(PlistWriter::toXml(Variant(VariantList{Variant(value)})));
    ASSERT_TRUE(back.isList());
    EXPECT_EQ(back.at(0).getType(), Variant::Type::Double);
    EXPECT_EQ(back.at(0).asFloat(), value);
}

TEST(PlistWriterTest, NullValuesAreNotWritten) {
    VariantMap root{{"kept", Variant(1)}, {"gone", Variant()}};
    // A null in a list is dropped and the later items move up: the 2 comes back at index 0.
    root["list"] = VariantList{Variant(), Variant(2)};
    const std::string xml = PlistWriter::toXml(Variant(root));
    EXPECT_EQ(xml.find("gone"), std::string::npos);

    Variant back = parsed(xml);
    EXPECT_FALSE(back.has("gone"));
    EXPECT_EQ(back["list"], Variant(VariantList{Variant(2)}));
}

TEST(PlistWriterTest, WritesFilesAndReportsFailure) {
    platformtest::TempDir dir;
    VariantMap settings{{"version", Variant("1.9.0")}, {"Language", Variant(1)}};
    ASSERT_TRUE(PlistWriter::writeToFile(settings, dir / "data.save"));
    EXPECT_EQ(PlistReader::readMapFromFile(dir / "data.save"), settings);

    // The parent folder does not exist, and the writer reports that instead of creating it.
    EXPECT_FALSE(PlistWriter::writeToFile(settings, dir / "missing/data.save"));
    EXPECT_FALSE(PlistWriter::writeToFile(settings, ""));
}

TEST(PlistReaderTest, ReadsTheKindsOfTheFormat) {
    struct Case {
        const char* body;
        Variant expected;
    };
    // Integers outside the int range stop at INT_MAX or INT_MIN, and trailing letters are ignored:
    // "12abc" gives 12 and "abc" gives 0. Dates and base64 data stay plain text. When a key
    // appears twice, the last value wins.
    const Case cases[] = {
        {"<integer> 12 </integer>", Variant(12)},
        {"<integer>+7</integer>", Variant(7)},
        {"<integer>99999999999</integer>", Variant(INT_MAX)},
        {"<integer>-99999999999</integer>", Variant(INT_MIN)},
        {"<integer>12abc</integer>", Variant(12)},
        {"<integer>abc</integer>", Variant(0)},
        {"<integer/>", Variant(0)},
        {"<real>2.5e3</real>", Variant(2500.0)},
        {"<real>-0.25</real>", Variant(-0.25)},
        {"<true/>", Variant(true)},
        {"<false/>", Variant(false)},
        {"<string/>", Variant("")},
        {"<string><![CDATA[<raw>]]></string>", Variant("<raw>")},
        {"<date>2014-05-01T12:00:00Z</date>", Variant("2014-05-01T12:00:00Z")},
        {"<data>SGVsbG8=</data>", Variant("SGVsbG8=")},
        {"<array><integer>1</integer><!-- note --><string>b</string></array>",
         Variant(VariantList{Variant(1), Variant("b")})},
        {"<dict><key>b</key><integer>1</integer><key>b</key><integer>2</integer></dict>",
         Variant(VariantMap{{"b", Variant(2)}})},
        {"<dict/>", Variant(VariantMap{})},
        {"", Variant()},
    };
    for (const Case& c : cases) EXPECT_EQ(parsed(plist(c.body)), c.expected) << c.body;
    // The plist element around the root is optional.
    EXPECT_EQ(parsed("<dict><key>bare</key><true/></dict>"), Variant(VariantMap{{"bare", Variant(true)}}));
}

TEST(PlistReaderTest, MalformedDocumentsFailAndSayWhy) {
    std::string tooDeep;
    // Runs from 0 to kMaxDepth + 1 inclusive, which opens kMaxDepth + 2 arrays. The closing tags
    // match, so depth is the only thing wrong.
    for (int i = 0; i <= PlistReader::kMaxDepth + 1; ++i) tooDeep += "<array>";
    for (int i = 0; i <= PlistReader::kMaxDepth + 1; ++i) tooDeep += "</array>";
    // The last case passes its length of 18 because it holds a zero byte, where a plain literal
    // would end at "a".
    const std::string cases[] = {
        "",
        "not xml at all",
        plist("<dict><key>a</key>"),
        plist("<dict><key>a</key></dict>"),
        plist("<dict><integer>1</integer></dict>"),
        plist("<widget/>"),
        plist(tooDeep),
        std::string("<plist><string>a\0b", 18),
    };
    for (const std::string& xml : cases) {
        engine::LogCapture log;
        Variant out = "untouched";
        EXPECT_FALSE(PlistReader::parse(xml, &out)) << xml;
        // A failed parse must clear the old value, so a caller cannot mistake it for a result.
        EXPECT_TRUE(out.isNull());
        EXPECT_EQ(log.lines().size(), 1u) << log.joined();
    }
}

}  // namespace
