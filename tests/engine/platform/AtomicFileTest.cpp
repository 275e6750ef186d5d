#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "PlatformTestSupport.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"

namespace {

using engine::AtomicFile;
using platformtest::readFile;
using platformtest::TempDir;
using platformtest::writeFile;

std::vector<std::string> entries(const TempDir& dir) { return engine::FileUtils::getInstance().listFiles(dir.path()); }

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        ASSERT_TRUE(writeFile(target, oldContent));
    }
    TempDir dir;
    std::string target = dir / "data.save";
    std::string oldContent = std::string(4096, 'o');
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(AtomicFile::writeAll(target, "new"));
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(entries(dir), std::vector<std::string>{"data.save"});
}

TEST_F(AtomicFileTest, AWriterThatStopsMidwayLeavesTheOldFileWhole) {
    {
        AtomicFile file(target);
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write(std::string(100, 'n')));
        EXPECT_EQ(readFile(target), oldContent);
    }  // dropped before commit, as when the writer gives up
    EXPECT_EQ(readFile(target), oldContent);
    EXPECT_EQ(entries(dir), std::vector<std::string>{"data.save"});
}

TEST_F(AtomicFileTest, AWriteThatFailsOnTheDiskLeavesTheOldFileWhole) {
    // The file-size limit makes the kernel refuse the write part way through.
    struct rlimit saved;
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    const bool written = AtomicFile::writeAll(target, std::string(256 * 1024, 'n'));

    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(target), oldContent);
    EXPECT_EQ(entries(dir), std::vector<std::string>{"data.save"});
}

TEST_F(AtomicFileTest, AFailedRenameIsReportedAndCleansUp) {
    ASSERT_TRUE(engine::FileUtils::getInstance().createDirectory(dir / "folder"));
    ASSERT_TRUE(writeFile(dir / "folder/keep", "k"));
    EXPECT_FALSE(AtomicFile::writeAll(dir / "folder", "x"));
    EXPECT_EQ(readFile(dir / "folder/keep"), "k");
    EXPECT_EQ(entries(dir), (std::vector<std::string>{"data.save", "folder"}));
}

TEST_F(AtomicFileTest, AMissingFolderFailsWithoutCreatingAnything) {
    EXPECT_FALSE(AtomicFile::writeAll(dir / "no/such/file", "x"));
    AtomicFile file(dir / "no/such/file");
    EXPECT_FALSE(file.write("x"));
    EXPECT_FALSE(file.commit());
}

TEST_F(AtomicFileTest, NewFilesGetTheUsualModeUnderTheUmask) {
    const mode_t previous = ::umask(022);
    const bool written = AtomicFile::writeAll(dir / "fresh", "x");
    ::umask(previous);
    ASSERT_TRUE(written);
    struct stat st;
    ASSERT_EQ(::stat((dir / "fresh").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

}  // namespace
