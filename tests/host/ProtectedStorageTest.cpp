/*
 * Holds two implementations of ProtectedStorage to one contract, then checks what the file version
 * promises beyond it: file modes, sealed contents, the choice of key, and recovery from damage and
 * failed writes. The contract is a parameterized suite that receives a function for making the
 * storage. Tests on disk work in a temporary folder of their own. They open a second storage on
 * that folder to tell what reached the disk from what the first one merely remembers.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "engine/base/Log.h"
#include "host/FileProtectedStorage.h"
#include "host/MemoryProtectedStorage.h"

namespace {

namespace fs = std::filesystem;

// Reads in binary so the bytes stay exact. A file that cannot be opened gives an empty text, not
// an error.
std::string readAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Returns the permission bits alone. 0 also stands for a failed stat, so comparing with 0600 fails
// for a file that does not exist.
unsigned modeOf(const fs::path& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return 0;
    return info.st_mode & 0777;
}

class TempFolder {
public:
    TempFolder() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
        // that same string then holds the final path.
        std::string pattern = (fs::temp_directory_path() / "protected-XXXXXX").string();
        _path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        // With an error code remove_all reports failure without throwing, as a destructor should
        // not let an exception escape.
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

// The contract both storages keep.
struct Maker {
    const char* name;
    // Receives the test's folder. The memory version ignores it, while the file version keeps its
    // store there.
    std::function<std::unique_ptr<host::ProtectedStorage>(const fs::path&)> make;
};

class ProtectedStorageContract : public ::testing::TestWithParam<Maker> {
protected:
    TempFolder _folder;
};

TEST_P(ProtectedStorageContract, KeepsReplacesRemovesAndClearsValues) {
    auto storage = GetParam().make(_folder.path());

    EXPECT_FALSE(storage->has("pwd"));
    EXPECT_EQ(storage->get("pwd"), "");
    ASSERT_TRUE(storage->set("pwd", "first"));
    // Setting a name again replaces its value, so "first" must be gone when it is read back.
    ASSERT_TRUE(storage->set("pwd", "second"));
    // The length is given because the literal contains a zero byte. Built from the pointer alone,
    // the string would end after "bin" and the test would not cover binary values.
    ASSERT_TRUE(storage->set("receipt", std::string("bin\0ary\n", 8)));
    ASSERT_TRUE(storage->set("signature", ""));

    EXPECT_EQ(storage->get("pwd"), "second");
    EXPECT_EQ(storage->get("receipt"), std::string("bin\0ary\n", 8));
    EXPECT_TRUE(storage->has("signature"));  // an empty value is still a value

    EXPECT_TRUE(storage->remove("pwd"));
    // Removing a name that was never set is a success: what counts is that the name is absent
    // afterwards.
    EXPECT_TRUE(storage->remove("never-set"));
    EXPECT_FALSE(storage->has("pwd"));
    EXPECT_TRUE(storage->has("receipt"));

    EXPECT_TRUE(storage->clear());
    EXPECT_FALSE(storage->has("receipt"));
    EXPECT_FALSE(storage->has("signature"));
}

INSTANTIATE_TEST_SUITE_P(
    Storages, ProtectedStorageContract,
    ::testing::Values(Maker{"memory", [](const fs::path&) { return std::make_unique<host::MemoryProtectedStorage>(); }},
                      Maker{"file",
                            [](const fs::path& folder) {
                                // A key setting is passed in, so the contract does not depend on
                                // an environment variable or a key file.
                                return std::make_unique<host::FileProtectedStorage>(folder.string(), "test key");
                            }}),
    [](const ::testing::TestParamInfo<Maker>& info) { return std::string(info.param.name); });

TEST(FileProtectedStorage, NeverWritesIntoTheSettingsFileAndItsFileIsOwnerOnly) {
    TempFolder folder;
    const fs::path settings = folder.path() / "data.save";
    // Compared byte for byte after the writes, so even a rewrite with the same meaning but another
    // layout would fail.
    const std::string settingsText = "<plist version=\"1.0\"><dict/></plist>\n";
    std::ofstream(settings, std::ios::binary) << settingsText;
    ::umask(022);

    // Opened without a key setting, so the storage makes its own key file, whose mode is checked
    // below. The umask of 022 set just before would leave a new file at 0644, so 0600 has to come
    // from the storage itself.
    host::FileProtectedStorage storage(folder.path().string());
    ASSERT_TRUE(storage.set("pwd", "hunter2-password"));
    ASSERT_TRUE(storage.set("localPwd", "device-secret"));
    ASSERT_TRUE(storage.remove("localPwd"));

    EXPECT_EQ(readAll(settings), settingsText);
    EXPECT_NE(fs::path(storage.filePath()).filename(), "data.save");
    EXPECT_EQ(modeOf(storage.filePath()), 0600u);
    EXPECT_EQ(modeOf(folder.path() / host::FileProtectedStorage::kDefaultKeyFileName), 0600u);
    std::string sealed = readAll(storage.filePath());
    // Searches for part of the password, so a piece of it left readable would be found too.
    EXPECT_EQ(sealed.find("hunter2"), std::string::npos);
    EXPECT_EQ(sealed.find("pwd"), std::string::npos);  // names are sealed too
    // Only the settings file, the store and its key: no temporary left over.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 3);
}

TEST(FileProtectedStorage, ValuesSurviveReopeningWithTheSameKeyOnly) {
    TempFolder folder;
    {
        host::FileProtectedStorage storage(folder.path().string());
        ASSERT_TRUE(storage.set("receipt", "order-42"));
    }
    // Finds the key file left by the first storage, which has already been destroyed, so the value
    // can only come from the disk.
    host::FileProtectedStorage reopened(folder.path().string());
    EXPECT_EQ(reopened.get("receipt"), "order-42");

    engine::LogCapture log;
    host::FileProtectedStorage otherKey(folder.path().string(), "another key");
    // With another key the store behaves as if it were empty and logs the reason, instead of
    // returning unreadable bytes.
    EXPECT_FALSE(otherKey.has("receipt"));
    EXPECT_TRUE(log.contains("cannot be opened"));
    EXPECT_FALSE(log.contains("order-42"));
}

TEST(FileProtectedStorage, TheKeySettingComesFromTheEnvironmentBeforeAnyKeyFile) {
    TempFolder folder;
    ::setenv(host::FileProtectedStorage::kKeyVariable, "from-environment", 1);
    {
        host::FileProtectedStorage storage(folder.path().string());
        ASSERT_TRUE(storage.set("pwd", "p"));
    }
    ::unsetenv(host::FileProtectedStorage::kKeyVariable);

    // With the variable set no key file is needed, and none may be left behind.
    EXPECT_FALSE(fs::exists(folder.path() / host::FileProtectedStorage::kDefaultKeyFileName));
    // The same text passed as an argument opens the store, so a setting leads to the same key
    // whichever way it arrives.
    host::FileProtectedStorage sameSetting(folder.path().string(), "from-environment");
    EXPECT_EQ(sameSetting.get("pwd"), "p");
}

TEST(FileProtectedStorage, ADamagedOrOversizedFileReadsEmptyAndIsReplacedByTheNextWrite) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    } cases[] = {
        {"flipped byte",
         [](const fs::path& path) {
             std::string bytes = readAll(path);
             // Changes a single bit of the last byte, the smallest possible damage, and it must
             // still be noticed.
             bytes[bytes.size() - 1] ^= 0x01;
             std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
         }},
        {"truncated", [](const fs::path& path) { fs::resize_file(path, 10); }},
        {"oversized",
         [](const fs::path& path) { fs::resize_file(path, host::FileProtectedStorage::kMaxFileSize + 1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        {
            host::FileProtectedStorage storage(folder.path().string(), "k");
            ASSERT_TRUE(storage.set("pwd", "old"));
            c.damage(storage.filePath());
        }
        engine::LogCapture log;
        // A new storage has to read the damaged file, whereas the first one could still answer
        // from memory.
        host::FileProtectedStorage storage(folder.path().string(), "k");
        EXPECT_FALSE(storage.has("pwd"));
        EXPECT_TRUE(storage.set("pwd", "new"));
        // A third storage reads the value back from disk, which shows that the damaged file was
        // really replaced.
        EXPECT_EQ(host::FileProtectedStorage(folder.path().string(), "k").get("pwd"), "new");
        EXPECT_FALSE(log.contains("old"));
    }
}

TEST(FileProtectedStorage, AFailedWriteKeepsTheEarlierValueAndLogsNoValue) {
    TempFolder folder;
    host::FileProtectedStorage storage(folder.path().string(), "k");
    ASSERT_TRUE(storage.set("pwd", "kept-value"));
    // A folder where the store file should be makes the rename fail.
    fs::remove(storage.filePath());
    // A file cannot be renamed onto a directory, and the entry placed inside also keeps the
    // directory from being removed as an empty one.
    fs::create_directory(storage.filePath());
    fs::create_directory(fs::path(storage.filePath()) / "blocker");

    engine::LogCapture log;
    EXPECT_FALSE(storage.set("pwd", "lost-value"));
    // Read from the same storage, whose file is gone by now: a failed write must leave the values
    // in memory as they were.
    EXPECT_EQ(storage.get("pwd"), "kept-value");
    EXPECT_TRUE(log.contains("cannot write"));
    // Both passwords end in "value", so one search covers the old and the new one.
    EXPECT_FALSE(log.contains("value"));
}

TEST(MemoryProtectedStorage, AFailingFakeRefusesWritesAndKeepsWhatItHad) {
    host::MemoryProtectedStorage storage;
    ASSERT_TRUE(storage.set("pwd", "a"));
    // From here on set, remove and clear all report failure and change nothing, while reading
    // still works. Callers can thus be tested against a failing store without touching a disk.
    storage.setFailWrites(true);
    EXPECT_FALSE(storage.set("pwd", "b"));
    EXPECT_FALSE(storage.remove("pwd"));
    EXPECT_FALSE(storage.clear());
    EXPECT_EQ(storage.get("pwd"), "a");
}

}  // namespace
