/*
 * Checks the data cipher on its own and then the table reader that sits on top of it. The cipher
 * tests seal bytes, damage them and expect an empty output. The reader tests write files into a
 * temporary folder registered as the search path, then read them back as maps or lists, whether
 * enciphered or plain. Both sides share one current key, so a table only opens under the key that
 * was set when it was sealed. A file that cannot be read gives an empty table and a log line
 * naming it.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "PlatformTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/PlistWriter.h"
#include "engine/platform/TableReader.h"

namespace {

using engine::DataCipher;
using engine::TableReader;
using engine::Variant;
using engine::VariantList;
using engine::VariantMap;
using platformtest::SettingsGuard;
using platformtest::TempDir;
using platformtest::writeFile;

TEST(DataCipherTest, RoundTripsEveryLengthAroundThePadding) {
    // The short lengths sit on and beside multiples of four, where padding is added or not. Length
    // 0 must still give output that counts as enciphered.
    for (std::size_t length : {0u, 1u, 3u, 4u, 5u, 7u, 8u, 9u, 1000u}) {
        std::string plain;
        // Varies the bytes, so swapped or shifted blocks would not compare equal. The values pass
        // 127 at i = 4 (149), which also covers bytes with the high bit set.
        for (std::size_t i = 0; i < length; ++i) plain.push_back(static_cast<char>(i * 37 + 1));
        const std::string sealed = DataCipher::encipher(plain, "k");
        EXPECT_TRUE(DataCipher::isEnciphered(sealed));
        std::string back;
        ASSERT_TRUE(DataCipher::decipher(sealed, "k", &back)) << length;
        EXPECT_EQ(back, plain);
    }
}

TEST(DataCipherTest, HidesThePlainText) {
    const std::string plain = "<plist><dict><key>ATTACK_RATE</key></dict></plist>";
    EXPECT_EQ(DataCipher::encipher(plain, DataCipher::kDefaultKey).find("ATTACK"), std::string::npos);
}

TEST(DataCipherTest, RejectsDamagedInputAndTheWrongKey) {
    const std::string plain(100, 'p');
    const std::string sealed = DataCipher::encipher(plain, "right");
    // Works on a copy with one bit changed, so each case differs from the good bytes in a single
    // place.
    auto flipped = [&](std::size_t at) {
        std::string bytes = sealed;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x01);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
        std::string key;
    };
    // The flipped offsets show the header layout: version at 4, length at 8, stored CRC at 12. The
    // huge length overwrites bytes 8 to 11 with a number far beyond the 100 bytes sealed, so it
    // must be refused before it is used as a size.
    const Case cases[] = {
        {"wrong key", sealed, "wrong"},
        {"flipped body byte", flipped(DataCipher::kHeaderSize + 50), "right"},
        {"flipped stored CRC", flipped(12), "right"},
        {"other format version", flipped(4), "right"},
        {"length field changed", flipped(8), "right"},
        {"huge length field", sealed.substr(0, 8) + std::string("\xff\xff\xff\x7f", 4) + sealed.substr(12), "right"},
        {"truncated body", sealed.substr(0, sealed.size() - 4), "right"},
        {"header only", sealed.substr(0, DataCipher::kHeaderSize), "right"},
        {"shorter than the header", sealed.substr(0, 6), "right"},
        {"plain text", plain, "right"},
    };
    for (const Case& c : cases) {
        // Filled beforehand to prove that a failure empties the output and leaves neither old text
        // nor half-deciphered bytes.
        std::string out = "stale";
        EXPECT_FALSE(DataCipher::decipher(c.bytes, c.key, &out)) << c.what;
        EXPECT_EQ(out, "") << c.what;
    }
}

class TableReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        // Lets the tests name a table by its bare file name.
        engine::FileUtils::getInstance().setSearchPaths({dir.path()});
    }
    // A failed ASSERT here returns from this helper only; the test that called it is marked as
    // failed but runs on.
    void put(const std::string& name, const std::string& bytes) { ASSERT_TRUE(writeFile(dir / name, bytes)); }
    static std::string xmlOf(const Variant& root) { return engine::PlistWriter::toXml(root); }

    SettingsGuard guard;
    TempDir dir;
    VariantMap table{{"1001", Variant(VariantMap{{"Name", Variant("Cat")}, {"Attack", Variant(12)}})},
                     {"1002", Variant(VariantMap{{"Name", Variant("Dog")}, {"Rate", Variant(0.5)}})}};
};

TEST_F(TableReaderTest, ReadsEncipheredAndPlainTablesThroughTheSearchPaths) {
    put("Animal.plist", DataCipher::encipher(xmlOf(Variant(table))));
    // No setting tells the reader that this file is plain: the content decides.
    put("Plain.plist", xmlOf(Variant(table)));
    put("List.plist", DataCipher::encipher(xmlOf(Variant(VariantList{Variant(1), Variant("b")}))));

    EXPECT_EQ(TableReader::readMap("Animal.plist"), table);
    EXPECT_EQ(TableReader::readMap("Plain.plist"), table);
    EXPECT_EQ(TableReader::readMap(dir / "Animal.plist"), table) << "a full path works too";
    EXPECT_EQ(TableReader::readList("List.plist"), (VariantList{Variant(1), Variant("b")}));
}

TEST_F(TableReaderTest, UsesTheKeySetting) {
    // Must come before the encipher call, which names no key and so takes the current one.
    DataCipher::setKey("another data key");
    put("Keyed.plist", DataCipher::encipher(xmlOf(Variant(table))));
    EXPECT_EQ(TableReader::readMap("Keyed.plist"), table);

    DataCipher::setKey(DataCipher::kDefaultKey);
    engine::LogCapture log;
    // The file is intact and only the key has changed back, yet the result is the same as for a
    // damaged table: empty, with the file named in the log.
    EXPECT_TRUE(TableReader::readMap("Keyed.plist").empty());
    EXPECT_TRUE(log.contains("Keyed.plist"));
}

TEST_F(TableReaderTest, AMissingCorruptOrWrongKindFileIsAnEmptyTableAndALogLine) {
    const std::string sealed = DataCipher::encipher(xmlOf(Variant(table)));
    put("garbage.plist", "\x01\x02 not a property list");
    put("truncated.plist", sealed.substr(0, sealed.size() / 2));
    put("brokenxml.plist", xmlOf(Variant(table)).substr(0, 40));
    // Well-formed, but its root is a list, so reading it as a map fails.
    put("list.plist", xmlOf(Variant(VariantList{Variant(1)})));
    put("empty.plist", "");
    ASSERT_TRUE(engine::FileUtils::getInstance().createDirectory(dir / "folder.plist"));

    for (const char* name : {"missing.plist", "garbage.plist", "truncated.plist", "brokenxml.plist", "list.plist",
                             "empty.plist", "folder.plist"}) {
        // A new capture for each file, so that a line logged for one name cannot satisfy the check
        // for the next.
        engine::LogCapture log;
        EXPECT_TRUE(TableReader::readMap(name).empty()) << name;
        EXPECT_TRUE(log.contains(name)) << name << ": " << log.joined();
    }
    engine::LogCapture log;
    EXPECT_TRUE(TableReader::readList("missing.plist").empty());
    EXPECT_TRUE(TableReader::readList(dir / "garbage.plist").empty());
    // One failure gives one line: the count would be 2 if both the cipher and the reader named the
    // file.
    EXPECT_EQ(log.count("missing.plist"), 1u);
    EXPECT_EQ(log.count("garbage.plist"), 1u);
}

}  // namespace

TEST(DataCipherKey, TheInitialKeyComesFromTheEnvironmentWhenItIsSet) {
    const char* saved = std::getenv("GAME_DATA_KEY");
    // Copied because the text behind getenv's pointer may change once the variable is set or
    // unset. The pointer itself is later used only to tell whether there was a value.
    const std::string previous = saved ? saved : "";
    unsetenv("GAME_DATA_KEY");
    EXPECT_EQ(engine::DataCipher::initialKey(), engine::DataCipher::kDefaultKey);
    setenv("GAME_DATA_KEY", "another-key", 1);
    EXPECT_EQ(engine::DataCipher::initialKey(), "another-key");
    // An unset variable and an empty one are different states, so each is put back in its own way.
    if (saved)
        setenv("GAME_DATA_KEY", previous.c_str(), 1);
    else
        unsetenv("GAME_DATA_KEY");
}
