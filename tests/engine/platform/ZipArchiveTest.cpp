/*
 * Writes small archives with the zip writer and reads them back through the zip reader, including
 * encrypted, damaged, empty and link-bearing ones. Reading follows a cursor: open the archive, go
 * to an entry, open that entry, read until zero, close it, then move on. A negative read or a
 * failed close means the data cannot be relied on, so the tests check both. The last tests cover
 * which entry names and kinds may be extracted.
 */
#include <gtest/gtest.h>

#include "PlatformTestSupport.h"
#include "engine/platform/ZipArchive.h"
#include "engine/platform/ZipWriter.h"

namespace {

using engine::ZipArchive;
using engine::ZipEntryInfo;
using engine::ZipEntryOptions;
using engine::ZipWriter;
using platformtest::TempDir;

struct Entry {
    std::string name;
    std::string data;
};

// Reads the open entry in deliberately odd-sized chunks.
std::string readAll(ZipArchive& zip, unsigned chunk = 7) {
    // The chunk must not exceed the 64 bytes of the buffer. With the default of 7, the 10004-byte
    // entry takes 1430 reads, so the reader has to keep its place between calls.
    std::string out;
    char buffer[64];
    int n;
    while ((n = zip.readCurrentEntry(buffer, chunk)) > 0) out.append(buffer, static_cast<std::size_t>(n));
    // Zero means the end of the entry and a negative number an error. The loop stops on both, so
    // they have to be told apart here.
    EXPECT_EQ(n, 0) << "read error";
    return out;
}

// Each test gets a new archive of three entries: one that compresses well, one stored as it is and
// one with no data.
class ZipArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        ZipWriter writer;
        ASSERT_TRUE(writer.open(path));
        ZipEntryOptions stored;
        stored.compress = false;
        ASSERT_TRUE(writer.addEntry(entries[0].name, entries[0].data));
        ASSERT_TRUE(writer.addEntry(entries[1].name, entries[1].data, stored));
        ASSERT_TRUE(writer.addEntry(entries[2].name, entries[2].data));
        // Closing finishes the archive, so it has to succeed before a test opens the path.
        ASSERT_TRUE(writer.close());
    }

    TempDir dir;
    // Uses dir in its initialiser, so dir must stay declared first.
    std::string path = dir / "GamePlist.zip";
    std::vector<Entry> entries{{"PatchAllGamePlist_0.plist", std::string(10000, 'a') + "tail"},
                               {"Stored.plist", "stored bytes"},
                               {"Empty.plist", ""}};
};

TEST_F(ZipArchiveTest, WalksEveryEntryInOrderAndReadsItInChunks) {
    ZipArchive zip;
    ASSERT_TRUE(zip.open(path));
    uint64_t count = 0;
    ASSERT_TRUE(zip.getGlobalInfo(&count));
    EXPECT_EQ(count, entries.size());

    std::vector<Entry> seen;
    for (bool more = zip.goToFirstEntry(); more; more = zip.goToNextEntry()) {
        ASSERT_TRUE(zip.openCurrentEntry());
        ZipEntryInfo info;
        ASSERT_TRUE(zip.getCurrentEntryInfo(&info));
        EXPECT_EQ(info.name, zip.getCurrentEntryName());
        std::string data = readAll(zip);
        // The size comes from the archive's records and the data from the actual read, so this
        // catches an entry cut short.
        EXPECT_EQ(info.uncompressedSize, data.size());
        EXPECT_FALSE(info.encrypted);
        EXPECT_TRUE(ZipArchive::isExtractable(info)) << info.name;
        // The result counts: a close can still report bad data after every read has succeeded.
        EXPECT_TRUE(zip.closeCurrentEntry());
        seen.push_back({info.name, data});
    }
    ASSERT_EQ(seen.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(seen[i].name, entries[i].name);
        EXPECT_EQ(seen[i].data, entries[i].data) << entries[i].name;
    }
}

TEST_F(ZipArchiveTest, CompressesWhenAskedAndStoresOtherwise) {
    ZipArchive zip;
    ASSERT_TRUE(zip.open(path));
    ASSERT_TRUE(zip.goToFirstEntry());
    ZipEntryInfo info;
    ASSERT_TRUE(zip.getCurrentEntryInfo(&info));
    // The entry holds 10004 bytes, so it has to shrink below 1000. A run of one letter does so
    // easily.
    EXPECT_LT(info.compressedSize, info.uncompressedSize / 10);
    ASSERT_TRUE(zip.goToNextEntry());
    ASSERT_TRUE(zip.getCurrentEntryInfo(&info));
    EXPECT_EQ(info.compressedSize, info.uncompressedSize);
}

TEST_F(ZipArchiveTest, AnEncryptedEntryNeverReadsAsPlainDataWithoutItsPassword) {
    const std::string locked = dir / "locked.zip";
    {
        // Kept in its own block so that the writer is gone before the reader opens the same file.
        ZipWriter writer;
        ASSERT_TRUE(writer.open(locked));
        ZipEntryOptions options;
        options.password = "secret";
        ASSERT_TRUE(writer.addEntry("locked.plist", "hidden table", options));
        ASSERT_TRUE(writer.close());
    }
    ZipArchive zip;
    ASSERT_TRUE(zip.open(locked));
    ASSERT_TRUE(zip.goToFirstEntry());
    ZipEntryInfo info;
    ASSERT_TRUE(zip.getCurrentEntryInfo(&info));
    EXPECT_TRUE(info.encrypted);

    // Some minizip builds leave decryption out and refuse any password.
    if (zip.openCurrentEntry("secret")) {
        EXPECT_EQ(readAll(zip), "hidden table");
        EXPECT_TRUE(zip.closeCurrentEntry());
    }
    // Traditional zip encryption tests a password against very little data, so a wrong one may
    // still open the entry. That alone is no failure here, and the content decides below.
    for (const char* password : {"", "wrong"}) {
        if (!zip.openCurrentEntry(password)) continue;
        char buffer[64];
        int n = zip.readCurrentEntry(buffer, sizeof buffer);
        bool good = n == 12 && std::string(buffer, 12) == "hidden table";
        // Fails only if the right 12 bytes came out and the close also accepted them. The close on
        // the next line serves the cases where this one was skipped, and its result is ignored.
        EXPECT_FALSE(good && zip.closeCurrentEntry()) << password;
        zip.closeCurrentEntry();
    }
}

TEST_F(ZipArchiveTest, DamagedArchivesAreErrorsNotCrashes) {
    std::string bytes = platformtest::readFile(path);
    ASSERT_GT(bytes.size(), 200u);

    // A flipped byte inside the compressed data of the first entry.
    std::string damaged = bytes;
    // The local header takes 30 bytes and the entry name 25, so with no extra field the data
    // starts at 55 and byte 60 lies just inside it.
    damaged[60] = static_cast<char>(damaged[60] ^ 0x5a);
    ASSERT_TRUE(platformtest::writeFile(dir / "damaged.zip", damaged));
    ZipArchive zip;
    ASSERT_TRUE(zip.open(dir / "damaged.zip"));
    ASSERT_TRUE(zip.goToFirstEntry());
    ASSERT_TRUE(zip.openCurrentEntry());
    std::string out;
    char buffer[256];
    int n;
    while ((n = zip.readCurrentEntry(buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<std::size_t>(n));
    // The damage may show up as a read error, a failed close or different bytes. Any one of these
    // is enough; only all three checks passing would mean it went unnoticed.
    EXPECT_FALSE(n == 0 && zip.closeCurrentEntry() && out == entries[0].data);
    zip.close();

    // In turn: an entry signature with no directory after it, an archive without its last 30 bytes
    // and so without its 22-byte end record, and an empty file.
    for (const std::string& broken :
         {std::string("PK\x03\x04 nothing else"), bytes.substr(0, bytes.size() - 30), std::string()}) {
        ASSERT_TRUE(platformtest::writeFile(dir / "broken.zip", broken));
        EXPECT_FALSE(zip.open(dir / "broken.zip"));
    }
    EXPECT_FALSE(zip.open(dir / "missing.zip"));
}

TEST(ZipArchiveEmpty, AnArchiveWithoutEntriesOpensAndWalksNothing) {
    TempDir dir;
    ZipWriter writer;
    ASSERT_TRUE(writer.open(dir / "empty.zip"));
    ASSERT_TRUE(writer.close());
    ZipArchive zip;
    ASSERT_TRUE(zip.open(dir / "empty.zip"));
    // Starts at 99 so that the zero checked below must have been written by the call.
    uint64_t count = 99;
    EXPECT_TRUE(zip.getGlobalInfo(&count));
    EXPECT_EQ(count, 0u);
    EXPECT_FALSE(zip.goToFirstEntry());
    EXPECT_FALSE(zip.openCurrentEntry());
    zip.close();
    EXPECT_FALSE(zip.isOpen());

    // Only a bare end record counts, with its comment if it has one: one that
    // claims entries, or bytes past its comment, do not open.
    const std::string end = platformtest::readFile(dir / "empty.zip");
    // 22 bytes is an end record with no comment, and the offsets patched below rely on that
    // layout.
    ASSERT_EQ(end.size(), 22u);
    std::string commented = end + "abc";
    // The comment length is a little-endian number at offset 20, so setting its low byte to 3
    // makes "abc" a proper comment.
    commented[20] = 3;
    ASSERT_TRUE(platformtest::writeFile(dir / "commented.zip", commented));
    EXPECT_TRUE(zip.open(dir / "commented.zip"));
    zip.close();
    std::string claimsEntries = end;
    // Offset 10 is the low byte of the total entry count: the record now claims one entry that the
    // file does not have.
    claimsEntries[10] = 1;
    std::string trailing = end + "x";
    for (const std::string& bytes : {claimsEntries, trailing}) {
        ASSERT_TRUE(platformtest::writeFile(dir / "odd.zip", bytes));
        EXPECT_FALSE(zip.open(dir / "odd.zip"));
    }
}

TEST(ZipArchiveClosed, EveryCallFailsSoftly) {
    ZipArchive zip;
    uint64_t count = 99;
    ZipEntryInfo info;
    char buffer[4];
    EXPECT_FALSE(zip.isOpen());
    EXPECT_FALSE(zip.getGlobalInfo(&count));
    EXPECT_FALSE(zip.goToFirstEntry());
    EXPECT_FALSE(zip.goToNextEntry());
    EXPECT_FALSE(zip.openCurrentEntry());
    EXPECT_FALSE(zip.getCurrentEntryInfo(&info));
    EXPECT_EQ(zip.getCurrentEntryName(), "");
    // Negative rather than zero, since zero would look like the normal end of an entry.
    EXPECT_LT(zip.readCurrentEntry(buffer, sizeof buffer), 0);
    EXPECT_FALSE(zip.closeCurrentEntry());
}

TEST(ZipEntryName, OnlyPlainRelativeNamesMayBeExtracted) {
    struct Case {
        std::string name;
        bool safe;
    };
    // Backslashes are refused as well as slashes that leave the folder, because some systems treat
    // them as separators. The last name holds a zero byte and needs its length of 3: C functions
    // would see only "a".
    const Case cases[] = {
        {"Animal_ID.plist", true}, {"sub/Skill.plist", true}, {"", false},     {"..", false},
        {"../evil", false},        {"a/../../b", false},      {"/abs", false}, {"a\\b", false},
        {"..\\evil", false},       {"a//b", false},           {"dir/", false}, {std::string("a\0b", 3), false},
    };
    for (const Case& c : cases) EXPECT_EQ(ZipArchive::isSafeEntryName(c.name), c.safe) << '"' << c.name << '"';
}

TEST(ZipEntryName, LinkEntriesAreDetectedAndRefused) {
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    {
        ZipWriter writer;
        ASSERT_TRUE(writer.open(dir / "links.zip"));
        // The link has a plain name that passes the name check, so only its kind can get it
        // refused.
        ASSERT_TRUE(writer.addLink("data.save", "/etc/passwd"));
        ZipEntryOptions executable;
        // Octal: 0100000 marks a regular file and 0755 gives the permissions. The entry shows that
        // having a Unix mode does not by itself make something a link.
        executable.unixMode = 0100755;
        ASSERT_TRUE(writer.addEntry("tool", "#!", executable));
        ASSERT_TRUE(writer.close());
    }
    ZipArchive zip;
    ASSERT_TRUE(zip.open(dir / "links.zip"));
    ASSERT_TRUE(zip.goToFirstEntry());
    ZipEntryInfo info;
    ASSERT_TRUE(zip.getCurrentEntryInfo(&info));
    EXPECT_TRUE(ZipArchive::isLinkEntry(info));
    EXPECT_FALSE(ZipArchive::isExtractable(info)) << "a safe name does not make a link safe";

    ASSERT_TRUE(zip.goToNextEntry());
    ASSERT_TRUE(zip.getCurrentEntryInfo(&info));
    EXPECT_FALSE(ZipArchive::isLinkEntry(info));
    EXPECT_TRUE(ZipArchive::isExtractable(info));
    EXPECT_FALSE(zip.goToNextEntry());

    ZipEntryInfo reparsePoint;
    reparsePoint.name = "win.plist";
    // The Windows attribute bit for a reparse point. It sits in the low half of the field, while a
    // Unix mode sits in the high half, so a link has to be looked for in both.
    reparsePoint.externalAttributes = 0x400;
    EXPECT_TRUE(ZipArchive::isLinkEntry(reparsePoint));
}

}  // namespace
