#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kEnterArea = 5011;

class GameLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
    }

    // The reply body to one MSG_ENTER_AREA request.
    json enterArea(const std::string& body, uint32_t seqno) {
        RawClient client(server.tcp_port());
        EXPECT_TRUE(client.send(RawClient::request(kEnterArea, seqno, body)));
        auto reply = client.readFrame();
        if (!reply) return json();
        EXPECT_EQ(reply->id, kEnterArea);
        EXPECT_EQ(reply->seqno, seqno);
        return json::parse(reply->text, nullptr, false);
    }

    DevServer server;
    GameLogic logic{server};
};

}  // namespace

TEST_F(GameLogicTest, EnteringAnAreaIsRecordedAndAnsweredEmptyOrWithTheScriptedErrno) {
    EXPECT_EQ(enterArea(R"({"stageid":301,"claws":0})", 100), json::object());
    logic.loadRecord({{"enterareaerrno", 7}});
    EXPECT_EQ(enterArea(R"({"stageid":301,"claws":1})", 101), json({{"errno", 7}}));

    const auto areas = logic.enteredAreas();
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[0], json({{"stageid", 301}, {"claws", 0}}));
    EXPECT_EQ(areas[1]["claws"], 1);
}
