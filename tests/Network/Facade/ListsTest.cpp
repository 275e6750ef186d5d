/*
 * Exercises the facade's lists of notices, servers and accounts, and the maintenance password,
 * without queuing any network message. Each test hands a list or a settings source to the
 * fixture's facade, then queries it with indexes, ids or file contents that include misses. A miss
 * comes back as a neutral value such as empty text or 0. The facade keeps the lists between calls,
 * so later expectations depend on the setters run before them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FacadeFixture.h"
#include "engine/base/Log.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

TEST_F(FacadeTest, NoticeBoardReadsOutOfRangeAsEmptyAndRead) {
    EXPECT_TRUE(net->isAllNoticeRead());
    // The second entry lacks isread and the third is not a map; both read as unread. An index
    // outside 0 to 2 reads as read instead, so indexes 2 and 3 both give empty text but opposite
    // flags.
    net->setupGameNoticeList(
        {VariantMap{{"content", "a"}, {"content_b", "a2"}, {"isread", 1}}, VariantMap{{"content", "b"}}, Variant(5)});
    struct Case {
        int index;
        std::string content;
        std::string sub;
        bool read;
    };
    const Case cases[] = {
        {-1, "", "", true}, {0, "a", "a2", true}, {1, "b", "", false}, {2, "", "", false}, {3, "", "", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.content, net->getNoticeContentAt(c.index)) << c.index;
        EXPECT_EQ(c.sub, net->getSubNoticeContentAt(c.index)) << c.index;
        EXPECT_EQ(c.read, net->isNoticeReadAt(c.index)) << c.index;
    }
    EXPECT_FALSE(net->isAllNoticeRead());

    net->setNoticeReadAt(1);
    net->setNoticeReadAt(-1);
    net->setNoticeReadAt(3);
    net->setNoticeReadAt(2);  // not a map: left alone
    EXPECT_EQ(Variant(1), net->getGameNoticeList()[1].at("isread"));
    // Entry 1 is read by now, but the non-map at index 2 still counts as unread and holds back the
    // whole board.
    EXPECT_FALSE(net->isAllNoticeRead());
    // A value of 3 counts as read just as 1 does, so marking index 1 is enough to complete this
    // board.
    net->setupGameNoticeList({VariantMap{{"isread", 3}}, VariantMap{{"isread", 0}}});
    net->setNoticeReadAt(1);
    EXPECT_TRUE(net->isAllNoticeRead());
}

TEST_F(FacadeTest, ServerListLookupsTakeTheFirstMatchAndReadTextAsNumbers) {
    // The id "7x" is read as 7 and stands before the exact "7", so looking up 7 gives Seven with
    // state 1, not Late with state 0. The text entry at the end must not pass for server 0.
    net->setServerInfoList({VariantMap{{"server_id", "3"}, {"name2", "Three"}, {"state", "2"}, {"recommend", "0"}},
                            VariantMap{{"server_id", "7x"}, {"name2", "Seven"}, {"state", "1"}, {"recommend", "1"}},
                            VariantMap{{"server_id", "7"}, {"name2", "Late"}, {"state", "0"}, {"recommend", "1"}},
                            Variant("junk")});
    struct Case {
        int id;
        int exists;
        int state;
        std::string name;
    };
    // An unknown id gives state 0, which a listed server can also have, so existence has its own
    // column.
    const Case cases[] = {{3, 1, 2, "Three"}, {7, 1, 1, "Seven"}, {4, 0, 0, ""}, {0, 0, 0, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.exists, net->isServerIDExist(c.id)) << c.id;
        EXPECT_EQ(c.state, net->getServerStateByServerID(c.id)) << c.id;
        EXPECT_EQ(c.name, net->getServerNameByServerID(c.id)) << c.id;
        EXPECT_EQ(c.exists == 1, !net->getServerInfoByServerID(c.id).empty()) << c.id;
    }
    EXPECT_EQ("Seven", net->getRecommendServerInfo()["name2"].asString());
    // The text "false" is not empty, yet it must not count as a recommendation.
    net->setServerInfoList({VariantMap{{"server_id", "1"}, {"recommend", "false"}}});
    EXPECT_TRUE(net->getRecommendServerInfo().empty());

    net->setGameCenterAccount({VariantMap{{"server_id", 5}, {"nickname", "n"}}});
    EXPECT_EQ(1, net->isGamecenterExistOnServer(5));
    EXPECT_EQ(0, net->isGamecenterExistOnServer(6));
    net->clearGameCenterAccount();
    EXPECT_EQ(0, net->isGamecenterExistOnServer(5));
}

namespace {

class TempSettings : public NetSettingsSource {
public:
    explicit TempSettings(std::string dir) : _dir(std::move(dir)) {}
    std::string getGameVersion() override { return "1.2.0"; }
    int getLanguage() override { return 3; }
    std::string getFileFullPath(const std::string& name) override { return _dir + "/" + name; }

private:
    std::string _dir;
};

}  // namespace

TEST_F(FacadeTest, MaintenancePasswordComesFromTheOptionalFile) {
    namespace fs = std::filesystem;
    // The process id keeps test processes that run at the same time out of each other's directory.
    fs::path dir = fs::temp_directory_path() / ("facade_maintain_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    TempSettings settings(dir.string());
    net->setSettingsSource(&settings);
    fs::path file = dir / "Maintain.Password";

    EXPECT_EQ("", net->readMaintainPassword()) << "no file";

    struct Case {
        const char* content;
        std::string password;
    };
    const Case cases[] = {
        {"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>MAINTAIN_PASSWORD</key>"
         "<string>open-sesame</string></dict></plist>",
         "open-sesame"},
        {"<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>OTHER</key><string>x</string></dict></plist>", ""},
        {"not a plist", ""},
    };
    for (const Case& c : cases) {
        // The temporary stream dies at the end of this statement, which flushes and closes the
        // file before the password is read. Opening it also truncates what the previous case
        // wrote.
        std::ofstream(file) << c.content;
        engine::LogCapture quiet;
        EXPECT_EQ(c.password, net->readMaintainPassword()) << c.content;
    }
    fs::remove_all(dir);
}
