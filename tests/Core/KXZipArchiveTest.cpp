#include <gtest/gtest.h>

#include "Core/KXZipArchive.h"
#include "CoreTestFixture.h"
#include "engine/platform/ZipWriter.h"

namespace {

struct Entry {
    std::string name;
    std::string data;
    bool link = false;
};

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
    ASSERT_TRUE(writeZip(path("data.zip"), {{"A.plist", "new a"}, {"B.plist", std::string(10000, 'b')}}));

    EXPECT_TRUE(unzip(_dest, path("data.zip")));

    EXPECT_EQ(files().getStringFromFile(_dest + "/A.plist"), "new a");
    EXPECT_EQ(files().getStringFromFile(_dest + "/B.plist"), std::string(10000, 'b'));
    // The staging folder is gone.
    EXPECT_EQ(files().listFiles(dir()), (std::vector<std::string>{"data.zip", "unpacked"}));
}

TEST_F(KXZipArchiveTest, RefusedEntriesFailTheUnpackAndWriteNothingAnywhere) {
    struct Case {
        const char* what;
        Entry bad;
    };
    const Case cases[] = {
        {"parent folder", {"../escape.plist", "x"}}, {"nested parent", {"sub/../../escape.plist", "x"}},
        {"absolute", {"/tmp/escape.plist", "x"}},    {"backslash", {"..\\escape.plist", "x"}},
        {"sub-folder", {"sub/Inner.plist", "x"}},    {"link", {"Link.plist", "/etc/passwd", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(files().writeStringToFile("old", _dest + "/A.plist"));
        // The good entry comes first: it must not land either.
        ASSERT_TRUE(writeZip(path("bad.zip"), {{"A.plist", "new"}, c.bad}));

        EXPECT_FALSE(unzip(_dest, path("bad.zip")));

        EXPECT_EQ(files().getStringFromFile(_dest + "/A.plist"), "old");
        EXPECT_EQ(files().listFiles(_dest), std::vector<std::string>{"A.plist"});
        EXPECT_EQ(files().listFiles(dir()), (std::vector<std::string>{"bad.zip", "unpacked"}));
        EXPECT_FALSE(files().isFileExist("/tmp/escape.plist"));
    }
}

TEST_F(KXZipArchiveTest, AMissingEmptyOrDamagedArchiveFails) {
    EXPECT_FALSE(unzip(_dest, path("absent.zip")));

    ASSERT_TRUE(writeZip(path("empty.zip"), {}));
    EXPECT_FALSE(unzip(_dest, path("empty.zip")));

    ASSERT_TRUE(writeZip(path("good.zip"), {{"A.plist", std::string(5000, 'a')}}));
    std::string bytes = files().getStringFromFile(path("good.zip"));
    bytes.resize(bytes.size() / 2);
    ASSERT_TRUE(files().writeStringToFile(bytes, path("cut.zip")));
    EXPECT_FALSE(unzip(_dest, path("cut.zip")));

    EXPECT_TRUE(files().listFiles(_dest).empty());
}

TEST_F(KXZipArchiveTest, CreateDirectoryMakesParentsAndAcceptsAnExistingFolder) {
    EXPECT_TRUE(KXZipArchive::createDirectory(path("a/b/c")));
    EXPECT_TRUE(files().isDirectoryExist(path("a/b/c")));
    EXPECT_TRUE(KXZipArchive::createDirectory(path("a/b/c")));
    ASSERT_TRUE(files().writeStringToFile("x", path("plainfile")));
    EXPECT_FALSE(KXZipArchive::createDirectory(path("plainfile/sub")));
}
