// Runs the built plistcipher tool as the data build does.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "PlatformTestSupport.h"
#include "engine/platform/DataCipher.h"
#include "engine/platform/PlistWriter.h"
#include "engine/platform/TableReader.h"
#include "engine/platform/ZipArchive.h"

namespace {

using engine::Variant;
using engine::VariantMap;
using platformtest::readFile;
using platformtest::TempDir;

// Gives the tool's own exit code, so that a test can tell 1 (bad data) from 2 (bad usage). The
// arguments reach the shell unquoted, so a path with a space in it would split in two.
int run(const std::string& arguments) {
    const std::string command = std::string(PLISTCIPHER_PATH) + " " + arguments + " 2>/dev/null";
    int status = std::system(command.c_str());
    // std::system returns a wait status, not an exit code. A run ended by a signal becomes -1,
    // which is none of the codes 0, 1 and 2.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class PlistCipherTool : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(dir.path().empty());
        ASSERT_TRUE(platformtest::writeFile(dir / "Animal_ID.plist", xml));
    }
    platformtest::SettingsGuard guard;
    TempDir dir;
    VariantMap table{{"1", Variant(VariantMap{{"Name", Variant("Cat")}})}};
    // Built from table, so table has to stay declared above it.
    std::string xml = engine::PlistWriter::toXml(Variant(table));
};

TEST_F(PlistCipherTool, EncodedTablesReadBackAndDecodeToTheSameBytes) {
    // Division binds before plus, so each full path is built first. The space inside the literal
    // then parts it from the next argument.
    ASSERT_EQ(run("encode " + dir / "Animal_ID.plist " + dir / "sealed.plist"), 0);
    EXPECT_TRUE(engine::DataCipher::isEnciphered(readFile(dir / "sealed.plist")));
    EXPECT_EQ(engine::TableReader::readMap(dir / "sealed.plist"), table);

    ASSERT_EQ(run("decode " + dir / "sealed.plist " + dir / "open.plist"), 0);
    EXPECT_EQ(readFile(dir / "open.plist"), xml);
}

TEST_F(PlistCipherTool, HonoursAnotherKey) {
    // The key option is taken before the paths here and after them below.
    ASSERT_EQ(run("encode --key other " + dir / "Animal_ID.plist " + dir / "sealed.plist"), 0);
    EXPECT_NE(run("decode " + dir / "sealed.plist " + dir / "open.plist"), 0);
    EXPECT_EQ(run("decode " + dir / "sealed.plist " + dir / "open.plist --key other"), 0);
    // The tool ran in a process of its own, so its key has no effect on the reader in this one
    // until it is set here.
    engine::DataCipher::setKey("other");
    EXPECT_EQ(engine::TableReader::readMap(dir / "sealed.plist"), table);
}

TEST_F(PlistCipherTool, RefusesBadInputAndBadUsage) {
    ASSERT_TRUE(platformtest::writeFile(dir / "junk", "not a plist"));
    EXPECT_EQ(run("encode " + dir / "junk " + dir / "out"), 1);
    EXPECT_EQ(run("decode " + dir / "Animal_ID.plist " + dir / "out"), 1);
    EXPECT_EQ(run("encode " + dir / "missing " + dir / "out"), 1);
    // The three failed runs above share this output name, so one check shows that none of them
    // left a file.
    EXPECT_FALSE(engine::FileUtils::getInstance().isFileExist(dir / "out"));
    // "encode a b --key" lacks the key's value, and "zip out.zip" names no input.
    for (const char* usage : {"", "frobnicate a b", "encode only-one", "encode a b --key", "zip out.zip"})
        EXPECT_EQ(run(usage), 2) << usage;
}

TEST_F(PlistCipherTool, ZipStoresFilesFlatByBaseName) {
    ASSERT_TRUE(engine::FileUtils::getInstance().createDirectory(dir / "sub"));
    ASSERT_TRUE(platformtest::writeFile(dir / "sub/Skill.plist", "skill"));
    ASSERT_EQ(run("zip " + dir / "GamePlist.zip " + dir / "Animal_ID.plist " + dir / "sub/Skill.plist"), 0);

    engine::ZipArchive zip;
    ASSERT_TRUE(zip.open(dir / "GamePlist.zip"));
    std::vector<std::string> names;
    for (bool more = zip.goToFirstEntry(); more; more = zip.goToNextEntry()) names.push_back(zip.getCurrentEntryName());
    EXPECT_EQ(names, (std::vector<std::string>{"Animal_ID.plist", "Skill.plist"}));

    // Both inputs would be stored as Animal_ID.plist, so the second one is refused.
    EXPECT_EQ(run("zip " + dir / "twice.zip " + dir / "Animal_ID.plist " + dir / "Animal_ID.plist"), 1);
    EXPECT_EQ(run("zip " + dir / "missing.zip " + dir / "no-such-file"), 1);
    EXPECT_FALSE(engine::FileUtils::getInstance().isFileExist(dir / "missing.zip"));
}

}  // namespace
