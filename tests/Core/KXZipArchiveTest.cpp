/*
 * Runs unzip and KXZipArchive::createDirectory against real files. The unpacking tests build an
 * archive with writeZip, unpack it into _dest and then compare folder listings and file texts.
 * _dest lies directly inside the fixture's dir(), next to the archives, so a file that escapes it
 * by one level or a leftover working folder shows up in a listing of dir(). Archives that are
 * refused, damaged or fail while being moved must leave the destination as it was.
 */
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <fstream>

#include "Core/KXZipArchive.h"
#include "CoreTestFixture.h"
#include "engine/platform/ZipWriter.h"

namespace {

struct Entry {
    std::string name;
    std::string data;
    // When true, writeZip hands data to addLink, so it holds the link's target, such as
    // "/etc/passwd", instead of file contents.
    bool link = false;
};

// Keeps the entries in the given order, which the tests with a good entry before a bad one depend
// on. Callers wrap it in ASSERT_TRUE, so an archive that could not be built is not mistaken for
// one that unzip refused.
bool writeZip(const std::string& path, const std::vector<Entry>& entries) {
    engine::ZipWriter writer;
    if (!writer.open(path)) return false;
    for (const Entry& e : entries) {
        bool ok = e.link ? writer.addLink(e.name, e.data) : writer.addEntry(e.name, e.data);
        if (!ok) return false;
    }
    return writer.close();
}

}  // namespace

class KXZipArchiveTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        _dest = path("unpacked");
        ASSERT_TRUE(files().createDirectory(_dest));
    }
    std::string _dest;
};

TEST_F(KXZipArchiveTest, AFlatArchiveReplacesTheFilesOfTheDestination) {
    ASSERT_TRUE(files().writeStringToFile("old", _dest + "/A.plist"));
    // "new a" replaces an existing file and B.plist is new; the 10000-byte text makes sure a long
    // entry comes back complete as well as a five-byte one.
    ASSERT_TRUE(writeZip(path("data.zip"), {{"A.plist", "new a"}, {"B.plist", std::string(10000, 'b')}}));

    EXPECT_TRUE(unzip(_dest, path("data.zip")));

    EXPECT_EQ(files().getStringFromFile(_dest + "/A.plist"), "new a");
    EXPECT_EQ(files().getStringFromFile(_dest + "/B.plist"), std::string(10000, 'b'));
    // The staging folder is gone.
    EXPECT_EQ(files().listFiles(dir()), (std::vector<std::string>{"data.zip", "unpacked"}));
}

TEST_F(KXZipArchiveTest, AnUnpackRefreshesEveryKeptFileAnswerNotOnlyThoseOfItsEntries) {
    // The data folder comes first, as in the game; "Other.plist" is in no archive.
    ASSERT_TRUE(files().createDirectory(path("assets")));
    ASSERT_TRUE(files().writeStringToFile("asset", path("assets/Other.plist")));
    // _dest is searched before assets, so an Other.plist that appears in _dest wins as soon as the
    // lookup is done afresh.
    files().setSearchPaths({_dest, path("assets")});
    // This lookup is needed for its side effect too: it gives files() an answer to keep, which the
    // unpack then has to drop.
    ASSERT_EQ(files().fullPathForFilename("Other.plist"), path("assets/Other.plist"));
    const uint64_t version = files().versionOf("Other.plist");
    { std::ofstream(_dest + "/Other.plist") << "behind the back"; }
    // The stream above wrote without going through files(), and its braces closed it before the
    // unpack. The archive holds just A.plist, so a refresh limited to the unpacked names would
    // leave Other.plist pointing at assets.
    ASSERT_TRUE(writeZip(path("data.zip"), {{"A.plist", "new a"}}));

    ASSERT_TRUE(unzip(_dest, path("data.zip")));

    EXPECT_EQ(files().fullPathForFilename("Other.plist"), _dest + "/Other.plist");
    EXPECT_NE(files().versionOf("Other.plist"), version) << "what was parsed from it is read again";
}

TEST_F(KXZipArchiveTest, RefusedEntriesFailTheUnpackAndWriteNothingAnywhere) {
    struct Case {
        const char* what;
        Entry bad;
    };
    // Each name would leave _dest in its own way. In "sub/../../escape.plist" the first ".." only
    // undoes "sub" and the second climbs out, so looking at the start of the name is not enough.
    // The link has a harmless name and is refused for its kind.
    const Case cases[] = {
        {"parent folder", {"../escape.plist", "x"}},   {"nested parent", {"sub/../../escape.plist", "x"}},
        {"absolute", {"/tmp/escape.plist", "x"}},      {"backslash", {"..\\escape.plist", "x"}},
        {"link", {"Link.plist", "/etc/passwd", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written again on each pass, so a case starts from the old text whatever the case before
        // it did.
        ASSERT_TRUE(files().writeStringToFile("old", _dest + "/A.plist"));
        // The good entry comes first: it must not land either.
        ASSERT_TRUE(writeZip(path("bad.zip"), {{"A.plist", "new"}, c.bad}));

        EXPECT_FALSE(unzip(_dest, path("bad.zip")));

        EXPECT_EQ(files().getStringFromFile(_dest + "/A.plist"), "old");
        EXPECT_EQ(files().listFiles(_dest), std::vector<std::string>{"A.plist"});
        // "../escape.plist" seen from _dest would land in dir(), so this listing catches it
        // together with any staging folder left after the failure.
        EXPECT_EQ(files().listFiles(dir()), (std::vector<std::string>{"bad.zip", "unpacked"}));
        EXPECT_FALSE(files().isFileExist("/tmp/escape.plist"));
    }
}

TEST_F(KXZipArchiveTest, AMissingOrDamagedArchiveFails) {
    EXPECT_FALSE(unzip(_dest, path("absent.zip")));

    ASSERT_TRUE(writeZip(path("good.zip"), {{"A.plist", std::string(5000, 'a')}}));
    std::string bytes = files().getStringFromFile(path("good.zip"));
    // A zip ends with the record that leads a reader to its directory of entries. Cutting off the
    // second half removes that record, while the beginning still looks like a valid archive.
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(files().writeStringToFile(bytes, path("cut.zip")));
    EXPECT_FALSE(unzip(_dest, path("cut.zip")));

    EXPECT_TRUE(files().listFiles(_dest).empty());
}

TEST_F(KXZipArchiveTest, CreateDirectoryMakesParentsAndAcceptsAnExistingFolder) {
    EXPECT_TRUE(KXZipArchive::createDirectory(path("a/b/c")));
    EXPECT_TRUE(files().isDirectoryExist(path("a/b/c")));
    EXPECT_TRUE(KXZipArchive::createDirectory(path("a/b/c")));
    // A regular file cannot have children, so creating a folder below it has to be reported as a
    // failure.
    ASSERT_TRUE(files().writeStringToFile("x", path("plainfile")));
    EXPECT_FALSE(KXZipArchive::createDirectory(path("plainfile/sub")));
}

TEST_F(KXZipArchiveTest, AnArchiveWithNoEntriesIsASuccessThatChangesNothing) {
    ASSERT_TRUE(files().writeStringToFile("old", _dest + "/A.plist"));
    ASSERT_TRUE(writeZip(path("empty.zip"), {}));
    EXPECT_TRUE(unzip(_dest, path("empty.zip")));
    EXPECT_EQ(files().listFiles(_dest), std::vector<std::string>{"A.plist"});
    EXPECT_EQ(files().getStringFromFile(_dest + "/A.plist"), "old");
}

// The archive is flat: an entry in a sub-folder has no place to land and is
// left out, but a safe name is no reason to refuse the whole archive.
TEST_F(KXZipArchiveTest, SafeEntriesInSubFoldersAreSkippedWithoutFailingTheArchive) {
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        std::vector<std::string> landed;
    };
    const Case cases[] = {
        {"beside a flat entry", {{"A.plist", "new"}, {"sub/Inner.plist", "x"}}, {"A.plist"}},
        {"a folder entry", {{"sub/", ""}, {"A.plist", "new"}}, {"A.plist"}},
        {"the only entry", {{"sub/deeper/Inner.plist", "x"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts from an empty folder each time; otherwise the A.plist of the second case would
        // still be there when the third expects nothing to land.
        files().removeDirectory(_dest);
        ASSERT_TRUE(files().createDirectory(_dest));
        ASSERT_TRUE(writeZip(path("nested.zip"), c.entries));
        EXPECT_TRUE(unzip(_dest, path("nested.zip")));
        EXPECT_EQ(files().listFiles(_dest), c.landed);
    }
}

// Watches the parent folder during the unpack, because a listing taken afterwards would miss
// something created there and removed again. An inotify watch does not reach into subfolders, so
// the files landing inside _dest raise no event here.
TEST_F(KXZipArchiveTest, NothingIsWrittenBesideTheDestination) {
    ASSERT_TRUE(writeZip(path("data.zip"), {{"A.plist", "a"}, {"B.plist", "b"}}));
    // Must come after writeZip, or data.zip itself would be reported. With IN_NONBLOCK a read
    // without pending events returns -1 instead of waiting forever, and that is the passing result
    // below.
    const int watch = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, dir().c_str(), IN_CREATE | IN_MOVED_TO | IN_MOVED_FROM), 0);

    EXPECT_TRUE(unzip(_dest, path("data.zip")));

    alignas(inotify_event) char events[4096];
    const ssize_t got = read(watch, events, sizeof events);
    std::string names;
    for (ssize_t at = 0; at < got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        names += std::string(event->len ? event->name : "?") + " ";
        // Records vary in size: len counts the name bytes after the fixed header, padding
        // included, and is 0 when there is no name.
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
    EXPECT_LE(got, 0) << "beside the destination: " << names;
    close(watch);
}

// The tables are replaced as a set: a rename that fails part-way puts the
// old set back whole instead of leaving old and new tables mixed.
TEST_F(KXZipArchiveTest, AMoveThatFailsHalfWayLeavesTheOldTablesWhole) {
    ASSERT_TRUE(files().writeStringToFile("old a", _dest + "/A.plist"));
    ASSERT_TRUE(files().writeStringToFile("old c", _dest + "/C.plist"));
    // A folder where B.plist should go: that rename fails, after A's.
    ASSERT_TRUE(files().createDirectory(_dest + "/B.plist"));
    // The four entries cover the states an undo has to handle: 0.plist is new and must vanish,
    // A.plist was replaced and must come back, B.plist is the failing rename, and C.plist must
    // keep its old text.
    ASSERT_TRUE(writeZip(path("data.zip"),
                         {{"0.plist", "new 0"}, {"A.plist", "new a"}, {"B.plist", "new b"}, {"C.plist", "new c"}}));

    EXPECT_FALSE(unzip(_dest, path("data.zip")));

    EXPECT_EQ(files().listFiles(_dest), (std::vector<std::string>{"A.plist", "B.plist", "C.plist"}));
    EXPECT_EQ(files().getStringFromFile(_dest + "/A.plist"), "old a");
    EXPECT_EQ(files().getStringFromFile(_dest + "/C.plist"), "old c");
    EXPECT_TRUE(files().isDirectoryExist(_dest + "/B.plist"));
}
