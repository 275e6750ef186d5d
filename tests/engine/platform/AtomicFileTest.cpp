/*
 * Checks that a target file holds either its old or its new content, whatever interrupts the
 * write, and that no temporary file is left over. The fixture puts old content in a scratch
 * folder; each test then writes through AtomicFile and compares both the target and the folder
 * listing. Failures are real ones: a file-size limit, a rename onto a folder, a missing folder,
 * and a child process killed before commit.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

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
    // Longer than the new contents used below, so a target overwritten in place would differ from
    // it in size or bytes.
    std::string oldContent = std::string(4096, 'o');
};

TEST_F(AtomicFileTest, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    ASSERT_TRUE(AtomicFile::writeAll(target, "new"));
    EXPECT_EQ(readFile(target), "new");
    // The listing covers the whole folder, so a leftover temporary would show up as a second name.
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
    // Going over the limit raises SIGXFSZ, whose default action ends the process. Ignored, it lets
    // write fail with an error instead.
    auto previousHandler = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Lowering just the soft limit allows it to be raised again afterwards. The 256 KiB write
    // below crosses 64 KiB.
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
    // A file cannot be renamed onto a folder, so the write gets as far as the last step and fails
    // there.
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
    // The umask belongs to the whole process, so it is put back before an assertion can leave the
    // test. 0666 without 022 is 0644.
    const mode_t previous = ::umask(022);
    const bool written = AtomicFile::writeAll(dir / "fresh", "x");
    ::umask(previous);
    ASSERT_TRUE(written);
    struct stat st;
    ASSERT_EQ(::stat((dir / "fresh").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

// A writer killed between open and commit, in a child process that is gone
// once this returns; its temporary file stays behind.
std::string temporaryOfADeadWriter(const std::string& target, const std::string& bytes) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeFds[0]);
        AtomicFile file(target);
        // Neither _exit nor SIGKILL runs destructors, so the child's AtomicFile cannot clean up.
        // Plain exits mark a failed set-up.
        if (!file.open() || !file.write(bytes)) ::_exit(1);
        const std::string temp = file.tempPath();
        if (::write(pipeFds[1], temp.data(), temp.size()) != static_cast<ssize_t>(temp.size())) ::_exit(1);
        ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    ::close(pipeFds[1]);
    // With the parent's write end closed, read returns 0 once the child is gone, which ends the
    // loop.
    std::string temp;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0) temp.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Empty unless a signal ended the child, so callers can tell a failed set-up from a real
    // leftover.
    return WIFSIGNALED(status) ? temp : std::string();
}

TEST_F(AtomicFileTest, TemporariesOfWritersThatDiedAreRemovedByTheNextWrite) {
    // A writer still at work and another file's temporary are left alone.
    AtomicFile live(target);
    ASSERT_TRUE(live.open());
    const std::string empty = temporaryOfADeadWriter(target, "");
    const std::string other = temporaryOfADeadWriter(dir / "other.save", "half");
    ASSERT_FALSE(empty.empty());
    ASSERT_FALSE(other.empty());
    // data.save, the live writer's temporary and the two left by the dead children.
    ASSERT_EQ(entries(dir).size(), 4u);

    ASSERT_TRUE(AtomicFile::writeAll(target, "new"));

    EXPECT_EQ(readFile(target), "new");
    // The folder path ends in a slash, so cutting its length leaves bare names as listFiles gives
    // them.
    std::vector<std::string> expected{"data.save", live.tempPath().substr(dir.path().size()),
                                      other.substr(dir.path().size())};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(entries(dir), expected);
    live.discard();
    AtomicFile::removeStaleTemporaries(dir / "other.save");
    EXPECT_EQ(entries(dir), std::vector<std::string>{"data.save"});
}

}  // namespace
