/*
 * Exercises engine::FileUtils on real files: how names resolve through the search paths, basic
 * file and folder operations, and when kept lookups and file versions are renewed. The fixture
 * gives folders a and b a shared both.txt and puts only_b.txt in b alone, so the content read
 * tells which folder answered. FileUtils is one process-wide instance, so its settings are saved
 * and restored around each test. The cache tests change files with plain system calls or streams,
 * which FileUtils does not notice, to tell a kept answer from a fresh one.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "PlatformTestSupport.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"

namespace {

using engine::FileUtils;
using platformtest::readFile;
using platformtest::SettingsGuard;
using platformtest::TempDir;
using platformtest::writeFile;

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        ASSERT_TRUE(files().createDirectory(dir / "a"));
        ASSERT_TRUE(files().createDirectory(dir / "b"));
        ASSERT_TRUE(writeFile(dir / "a/both.txt", "from a"));
        ASSERT_TRUE(writeFile(dir / "b/both.txt", "from b"));
        ASSERT_TRUE(writeFile(dir / "b/only_b.txt", "only b"));
    }
    static FileUtils& files() { return FileUtils::getInstance(); }

    // Declared before dir, so it saves the settings before SetUp runs. Members are destroyed in
    // reverse, so the folder is deleted first and the settings come back after it.
    SettingsGuard guard;
    TempDir dir;
};

TEST_F(FileUtilsTest, FirstSearchPathInListOrderWins) {
    files().setSearchPaths({dir / "a", dir / "b"});
    EXPECT_EQ(files().fullPathForFilename("both.txt"), dir / "a/both.txt");
    EXPECT_EQ(files().getStringFromFile("only_b.txt"), "only b");

    // The same name must now resolve to b, so an answer found under the earlier order may not
    // survive the new list.
    files().setSearchPaths({dir / "b", dir / "a"});
    EXPECT_EQ(files().getStringFromFile("both.txt"), "from b");
}

TEST_F(FileUtilsTest, SettingSearchPathsReplacesTheWholeList) {
    files().setSearchPaths({dir / "a", dir / "b"});
    files().setSearchPaths({dir / "a"});
    // Paths come back with a trailing slash even when they were set without one.
    EXPECT_EQ(files().getSearchPaths(), std::vector<std::string>{dir / "a/"});
    EXPECT_EQ(files().fullPathForFilename("only_b.txt"), "");
    EXPECT_FALSE(files().isFileExist("only_b.txt"));
}

TEST_F(FileUtilsTest, AddedPathsGoLastOrFirstAndDuplicatesAreDropped) {
    files().setSearchPaths({dir / "a"});
    files().addSearchPath(dir / "b");
    // "a/" and the "a" set above are the same path once the slash is added, so this call neither
    // adds an entry nor moves a behind b.
    files().addSearchPath(dir / "a/");
    EXPECT_EQ(files().getSearchPaths(), (std::vector<std::string>{dir / "a/", dir / "b/"}));
    EXPECT_EQ(files().getStringFromFile("both.txt"), "from a");

    // The flag puts the path in front. Folder c is not created in this test: a path need not exist
    // to be listed.
    files().addSearchPath(dir / "c", true);
    EXPECT_EQ(files().getSearchPaths().front(), dir / "c/");
}

TEST_F(FileUtilsTest, RelativeSearchPathsLiveInsideTheResourceRoot) {
    // Set before the search paths, which are resolved against it: "b" becomes the scratch folder
    // plus "b/". The folder check at the end resolves its relative name too.
    files().setDefaultResourceRootPath(dir.path());
    files().setSearchPaths({"b", "a"});
    EXPECT_EQ(files().getSearchPaths().front(), dir / "b/");
    EXPECT_EQ(files().getStringFromFile("both.txt"), "from b");
    EXPECT_TRUE(files().isDirectoryExist("a"));
}

TEST_F(FileUtilsTest, AbsoluteNamesBypassTheSearchPaths) {
    // Only a is searched, so b's file can be found through its absolute name alone.
    files().setSearchPaths({dir / "a"});
    EXPECT_EQ(files().fullPathForFilename(dir / "b/only_b.txt"), dir / "b/only_b.txt");
    EXPECT_EQ(files().getStringFromFile(dir / "b/only_b.txt"), "only b");
}

TEST_F(FileUtilsTest, WritablePathAlwaysEndsInASeparator) {
    // One root without and one with the slash must give the same result, so a slash is added when
    // missing and not doubled.
    for (const char* root : {"/data/app/files", "/data/app/files/"}) {
        files().setWritablePath(root);
        EXPECT_EQ(files().getWritablePath(), "/data/app/files/") << root;
    }
}

TEST_F(FileUtilsTest, ExistsTellsFilesFromFolders) {
    EXPECT_TRUE(files().isFileExist(dir / "a/both.txt"));
    EXPECT_FALSE(files().isFileExist(dir / "a"));
    EXPECT_TRUE(files().isDirectoryExist(dir / "a"));
    EXPECT_FALSE(files().isDirectoryExist(dir / "a/both.txt"));
    EXPECT_FALSE(files().isFileExist(dir / "missing"));
    EXPECT_FALSE(files().isFileExist(""));
}

TEST_F(FileUtilsTest, ReadsWholeFilesAsTextAndBytesWithinTheLimit) {
    // The explicit length 4 keeps the zero byte; built from the literal alone, the string would
    // end after 'a'. The bytes are 'a', 0, 'b' and 0xff, so text and binary reads are both checked
    // beyond plain ASCII.
    const std::string bytes("a\0b\xff", 4);
    ASSERT_TRUE(files().writeStringToFile(bytes, dir / "bin"));
    EXPECT_EQ(files().getStringFromFile(dir / "bin"), bytes);
    EXPECT_EQ(files().getDataFromFile(dir / "bin"), (std::vector<uint8_t>{'a', 0, 'b', 0xff}));

    // The file has 4 bytes and the limit is 3. The read must fail as a whole, not cut the data
    // short, and must clear out so that a caller cannot take old text for file content.
    std::string out = "stale";
    EXPECT_FALSE(files().getContents(dir / "bin", &out, 3));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(files().getContents(dir / "missing", &out));
    // A folder exists but has no content to read, so it fails as a missing file does.
    EXPECT_FALSE(files().getContents(dir / "a", &out));
}

TEST_F(FileUtilsTest, RenamesRemovesAndListsFiles) {
    ASSERT_TRUE(files().writeStringToFile("x", dir / "a/z.txt"));
    ASSERT_TRUE(files().renameFile(dir / "a/z.txt", dir / "a/m.txt"));
    EXPECT_EQ(files().listFiles(dir / "a"), (std::vector<std::string>{"both.txt", "m.txt"}));
    EXPECT_TRUE(files().removeFile(dir / "a/m.txt"));
    // Nothing is left to remove the second time, and that counts as failure.
    EXPECT_FALSE(files().removeFile(dir / "a/m.txt"));
    EXPECT_EQ(files().listFiles(dir / "a"), std::vector<std::string>{"both.txt"});
    EXPECT_TRUE(files().listFiles(dir / "missing").empty());
}

TEST_F(FileUtilsTest, RemovingAFolderRemovesLinksButNotWhatTheyPointAt) {
    ASSERT_TRUE(files().createDirectory(dir / "tree/deep/er"));
    ASSERT_TRUE(writeFile(dir / "tree/deep/er/f", "f"));
    // The link leads out of the tree into b. A removal that followed it would delete only_b.txt,
    // which is read back at the end.
    ASSERT_EQ(::symlink((dir / "b").c_str(), (dir / "tree/link").c_str()), 0);

    EXPECT_TRUE(files().removeDirectory(dir / "tree"));
    EXPECT_FALSE(files().isDirectoryExist(dir / "tree"));
    EXPECT_EQ(readFile(dir / "b/only_b.txt"), "only b");
}

TEST_F(FileUtilsTest, CreatesNestedFoldersWithMode0755AndLeavesTheUmask) {
    // With a umask of 0 the folder gets exactly the mode asked for; a umask of 022 would make a
    // request for 0777 look like 0755 too. The second umask call restores the old value and
    // returns the one createDirectory left in force.
    const mode_t previous = ::umask(0);
    const bool created = files().createDirectory(dir / "x/y/z/");
    const mode_t during = ::umask(previous);
    ASSERT_TRUE(created);
    EXPECT_EQ(during, 0u);

    struct stat st;
    ASSERT_EQ(::stat((dir / "x/y/z").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u);
    EXPECT_TRUE(files().createDirectory(dir / "x/y/z")) << "an existing folder is success";
    EXPECT_FALSE(files().createDirectory(dir / "a/both.txt/sub")) << "a file in the way";
}

TEST_F(FileUtilsTest, AnAnswerIsKeptUntilPathsOrFilesChangeThroughTheEngine) {
    // A file that appears behind the engine's back is not seen: the miss
    // was kept. Each way of changing paths or files must drop it.
    struct Change {
        const char* what;
        std::function<void()> run;
    };
    // The order of the rows matters: "a file removed" deletes the moved.txt that the rename row
    // before it left behind. None of the rows touches late.txt itself, so finding it afterwards
    // shows that the kept miss was dropped.
    const std::vector<Change> changes = {
        {"search paths set again",
         [&] {
             files().setSearchPaths({dir / "a", dir / "b"});
         }},
        {"a search path added", [&] { files().addSearchPath(dir / "c"); }},
        {"resource root set", [&] { files().setDefaultResourceRootPath(dir.path()); }},
        {"writable path set", [&] { files().setWritablePath(dir / "w"); }},
        {"a file written", [&] { files().writeStringToFile("w", dir / "other.txt"); }},
        {"bytes written", [&] { files().writeDataToFile({'w'}, dir / "other.bin"); }},
        {"a file written whole", [&] { files().writeFileAtomically("w", dir / "other.txt"); }},
        {"an atomic file committed", [&] { engine::AtomicFile::writeAll(dir / "other.txt", "w"); }},
        {"a file renamed", [&] { files().renameFile(dir / "other.txt", dir / "moved.txt"); }},
        {"a file removed", [&] { files().removeFile(dir / "moved.txt"); }},
        {"a folder removed", [&] { files().removeDirectory(dir / "gone"); }},
        {"the cache purged", [&] { files().purgeCachedEntries(); }},
    };
    for (const Change& change : changes) {
        // Each round starts without late.txt and without kept answers. The engine writes must come
        // before the lookup that records the miss, because a write would drop that miss again.
        files().setSearchPaths({dir / "a", dir / "b"});
        ::unlink((dir / "b/late.txt").c_str());
        ASSERT_TRUE(files().createDirectory(dir / "gone"));
        ASSERT_TRUE(files().writeStringToFile("x", dir / "other.txt"));
        ASSERT_EQ(files().fullPathForFilename("late.txt"), "") << change.what;
        {
            // A plain stream does not go through FileUtils, so nothing tells it that the file now
            // exists.
            std::ofstream behindTheBack(dir / "b/late.txt");
            behindTheBack << "late";
        }
        EXPECT_FALSE(files().isFileExist("late.txt")) << change.what << ": the miss is kept";

        change.run();
        EXPECT_EQ(files().fullPathForFilename("late.txt"), dir / "b/late.txt") << change.what;
        EXPECT_EQ(files().getStringFromFile("late.txt"), "late") << change.what;
    }
}

TEST_F(FileUtilsTest, AWriteRefreshesTheAnswersOfItsOwnNameAndTheMissesAndKeepsTheRest) {
    // Three answers are kept from here on: both.txt in a, only_b.txt in b, and a miss for
    // late.txt. The direct file changes that follow make each of them out of date.
    files().setSearchPaths({dir / "a", dir / "b"});
    ASSERT_EQ(files().fullPathForFilename("both.txt"), dir / "a/both.txt");
    ASSERT_EQ(files().fullPathForFilename("only_b.txt"), dir / "b/only_b.txt");
    ASSERT_EQ(files().fullPathForFilename("late.txt"), "");
    // Behind the engine's back: a kept answer that is still given was kept.
    ::unlink((dir / "a/both.txt").c_str());
    { std::ofstream(dir / "a/only_b.txt") << "now in a"; }
    { std::ofstream(dir / "b/late.txt") << "late"; }

    // Writing data.save drops the miss but not the two hits. both.txt still resolves to a file
    // that is gone, and only_b.txt to b although a now holds one.
    ASSERT_TRUE(engine::AtomicFile::writeAll(dir / "a/data.save", "settings"));
    EXPECT_EQ(files().fullPathForFilename("both.txt"), dir / "a/both.txt") << "another file's write keeps it";
    EXPECT_EQ(files().fullPathForFilename("only_b.txt"), dir / "b/only_b.txt") << "another file's write keeps it";
    EXPECT_EQ(files().fullPathForFilename("late.txt"), dir / "b/late.txt") << "a miss is asked again";

    // This write carries the name only_b.txt, so that answer is looked up afresh and a comes
    // before b. The outdated answer for both.txt stays.
    ASSERT_TRUE(files().writeStringToFile("a", dir / "a/only_b.txt"));
    EXPECT_EQ(files().fullPathForFilename("only_b.txt"), dir / "a/only_b.txt")
        << "written in an earlier search path, the name answers it";
    EXPECT_EQ(files().fullPathForFilename("both.txt"), dir / "a/both.txt");

    ::unlink((dir / "b/late.txt").c_str());
    // The hit in b was kept by the lookup above, so it is still given although the file has just
    // been unlinked.
    ASSERT_EQ(files().fullPathForFilename("late.txt"), dir / "b/late.txt");
    ASSERT_TRUE(files().writeStringToFile("n", dir / "new.txt"));
    ASSERT_EQ(files().fullPathForFilename("new.txt"), "") << "outside the search paths";
    // Writing the name into a replaces the outdated hit in b.
    ASSERT_TRUE(files().writeStringToFile("late", dir / "a/late.txt"));
    EXPECT_EQ(files().fullPathForFilename("late.txt"), dir / "a/late.txt");
    // A rename has to refresh two names: the old one becomes a miss and the new one is found.
    ASSERT_TRUE(files().renameFile(dir / "a/late.txt", dir / "b/early.txt"));
    EXPECT_EQ(files().fullPathForFilename("late.txt"), "") << "renamed away";
    EXPECT_EQ(files().getStringFromFile("early.txt"), "late") << "renamed here";
}

TEST_F(FileUtilsTest, ANamesVersionMovesOnlyWhenItsOwnFileOrTheFoldersChange) {
    const std::string absolute = dir / "b/only_b.txt";
    struct Change {
        const char* what;
        std::function<void()> run;
        bool relativeMoves;  // "both.txt", found in a
        bool absoluteMoves;
    };
    // Rows with two false values change files that neither name resolves to. Dot pieces must be
    // resolved before comparing, since b/../a/./both.txt is a/both.txt. Changes to paths or whole
    // folders can affect what any name resolves to, so they move both versions.
    const std::vector<Change> changes = {
        {"the settings committed", [&] { engine::AtomicFile::writeAll(dir / "a/data.save", "s"); }, false, false},
        {"a file written outside the search paths", [&] { files().writeStringToFile("w", dir / "w.txt"); }, false,
         false},
        {"another name written in a search path", [&] { files().writeStringToFile("o", dir / "a/other.txt"); }, false,
         false},
        {"a file created and removed",
         [&] {
             files().writeStringToFile("t", dir / "a/t.txt");
             files().removeFile(dir / "a/t.txt");
         },
         false, false},
        {"its file written", [&] { files().writeStringToFile("a", dir / "a/both.txt"); }, true, false},
        {"its file written whole", [&] { files().writeFileAtomically("a", dir / "a/both.txt"); }, true, false},
        {"its file spelled with dot pieces", [&] { files().writeStringToFile("a", dir / "b/../a/./both.txt"); }, true,
         false},
        {"its file spelled with a dot piece", [&] { files().writeStringToFile("a", dir / "a/./both.txt"); }, true,
         false},
        {"its file spelled with a dot-dot piece", [&] { files().writeStringToFile("a", dir / "b/../a/both.txt"); },
         true, false},
        {"its file removed", [&] { files().removeFile(dir / "a/both.txt"); }, true, false},
        {"the absolute file written", [&] { files().writeStringToFile("b", absolute); }, false, true},
        {"the absolute file renamed over",
         [&] {
             // The file is replaced by a rename, not written directly, so the rename's target must
             // count as changed. Writing next.txt alone would move neither version.
             files().writeStringToFile("b", dir / "b/next.txt");
             files().renameFile(dir / "b/next.txt", absolute);
         },
         false, true},
        {"the file told changed", [&] { files().noteFileChanged(dir / "a/both.txt"); }, true, false},
        {"a search path added", [&] { files().addSearchPath(dir / "c"); }, true, true},
        {"search paths set again",
         [&] {
             files().setSearchPaths({dir / "a", dir / "b"});
         },
         true, true},
        {"writable path set", [&] { files().setWritablePath(dir / "w"); }, true, true},
        {"a folder removed", [&] { files().removeDirectory(dir / "gone"); }, true, true},
        {"a folder renamed", [&] { files().renameFile(dir / "gone", dir / "went"); }, true, true},
        {"the cache purged", [&] { files().purgeCachedEntries(); }, true, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // Undoes what earlier rows did: one removes both.txt and one renames gone to went. The
        // versions are read after this set-up, because the set-up may move them itself.
        files().setSearchPaths({dir / "a", dir / "b"});
        ASSERT_TRUE(writeFile(dir / "a/both.txt", "from a"));
        ::rmdir((dir / "went").c_str());
        ASSERT_TRUE(files().createDirectory(dir / "gone"));
        const uint64_t relative = files().versionOf("both.txt");
        const uint64_t absoluteBefore = files().versionOf(absolute);
        // Asking must not move a version, or the comparisons below would prove nothing.
        ASSERT_EQ(files().versionOf("both.txt"), relative) << "asked twice";

        change.run();
        // The inequality says whether the version moved and must match the row's flag, so a
        // needless move fails as well as a missed one.
        EXPECT_EQ(files().versionOf("both.txt") != relative, change.relativeMoves);
        EXPECT_EQ(files().versionOf(absolute) != absoluteBefore, change.absoluteMoves);
    }
}

TEST_F(FileUtilsTest, VersionsStayUpToTheBoundOfChangedFilesAndAllMoveOnePast) {
    files().setSearchPaths({dir / "a", dir / "b"});  // forgets the changes before
    const uint64_t relative = files().versionOf("both.txt");
    const uint64_t absolute = files().versionOf(dir / "b/only_b.txt");
    // Fills the record of changed files with kMaxChangedFiles different names. The files need not
    // exist; being told of a change is enough.
    for (std::size_t i = 0; i < FileUtils::kMaxChangedFiles; ++i)
        files().noteFileChanged(dir / ("c/" + std::to_string(i)));
    // c/0 is already recorded, so repeating it takes no further room and the count stays at the
    // bound.
    files().noteFileChanged(dir / "c/0");
    EXPECT_EQ(files().versionOf("both.txt"), relative) << "at the bound";
    EXPECT_EQ(files().versionOf(dir / "b/only_b.txt"), absolute) << "at the bound";

    // One more new name goes past the bound. From there on versions move even for files that were
    // not named, so a change is reported too often rather than missed.
    files().noteFileChanged(dir / "c/one past");
    EXPECT_NE(files().versionOf("both.txt"), relative);
    EXPECT_NE(files().versionOf(dir / "b/only_b.txt"), absolute);
}

TEST_F(FileUtilsTest, AFileRemovedThroughTheEngineIsFoundInTheNextSearchPath) {
    files().setSearchPaths({dir / "a", dir / "b"});
    // This read makes FileUtils keep a/both.txt as the answer; without it the test would not show
    // that removeFile drops a kept hit.
    ASSERT_EQ(files().getStringFromFile("both.txt"), "from a");
    ASSERT_TRUE(files().removeFile(dir / "a/both.txt"));
    EXPECT_EQ(files().fullPathForFilename("both.txt"), dir / "b/both.txt");
    EXPECT_EQ(files().getStringFromFile("both.txt"), "from b");
}

}  // namespace
