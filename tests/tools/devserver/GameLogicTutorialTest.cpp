// The local server's tutorial road: the skip, the feature dialogs' steps
// and the tutorial battle's entry, answered from its record.

#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kSkipTutorial = 2010;
constexpr uint32_t kTutorialStep = 2016;
constexpr uint32_t kEnterStage = 5002;

class GameLogicTutorialTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
    }

    json ask(uint32_t id, const std::string& body) {
        RawClient client(server.tcp_port());
        EXPECT_TRUE(client.send(RawClient::request(id, ++seqno, body)));
        auto reply = client.readFrame();
        if (!reply) return json();
        EXPECT_EQ(reply->id, id);
        return json::parse(reply->text, nullptr, false);
    }

    DevServer server;
    GameLogic logic{server};
    // Raised before use, so the first request carries 701.
    uint32_t seqno = 700;
};

}  // namespace

TEST_F(GameLogicTutorialTest, TheSkipMovesEveryBranchToItsLastStepAndAnswersTheList) {
    logic.loadRecord({{"status", {{"tutoriallist", json::array({0, -1, 1})}}}});
    // The record holds three branches, but the answer has twelve: the first ends at step 4 and the
    // others at step 1. The skip lengthens the list and overwrites what was there, including the
    // -1.
    const json ended = json::array({4, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(ask(kSkipTutorial, ""), json({{"tutoriallist", ended}}));
    EXPECT_EQ(logic.record()["status"]["tutoriallist"], ended);

    logic.loadRecord({{"tutorialmaxsteps", json::array({9, 3})}, {"status", {{"tutoriallist", json::array({0, 0})}}}});
    // tutorialmaxsteps gives the last step for the leading branches it covers, here 9 and 3, and
    // the remaining ten keep the default of 1.
    EXPECT_EQ(ask(kSkipTutorial, "")["tutoriallist"], json::array({9, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

    logic.loadRecord({{"skiptutorialerrno", 12}, {"status", {{"tutoriallist", json::array({0})}}}});
    EXPECT_EQ(ask(kSkipTutorial, ""), json({{"errno", 12}}));
    // With a scripted error the list stays as loaded, neither moved on nor lengthened.
    EXPECT_EQ(logic.record()["status"]["tutoriallist"], json::array({0}));
}

TEST_F(GameLogicTutorialTest, AFeatureDialogsStepAdvancesItsOwnFeatureStep) {
    logic.loadRecord({{"status", {{"tutorialsteplist", json::array({0, 2, 0, 0, 0, 0, 5})}}}});
    // The type is an index into tutorialsteplist: entry 1 goes from 2 to 3 and, below, entry 4
    // from 0 to 1. The reply holds the new step alone, and the other five entries stay.
    EXPECT_EQ(ask(kTutorialStep, R"({"tutorialsteptype":1})"), json({{"tutorialstep", 3}}));
    EXPECT_EQ(ask(kTutorialStep, R"({"tutorialsteptype":4})"), json({{"tutorialstep", 1}}));
    EXPECT_EQ(logic.record()["status"]["tutorialsteplist"], json::array({0, 3, 0, 0, 1, 0, 5}));
}

TEST_F(GameLogicTutorialTest, TheTutorialBattleIsEnteredWithoutEnergyAndItsLevelsLists) {
    logic.loadRecord({{"status", {{"energy", 12}, {"energytime", 30}}}});
    const json reply = ask(kEnterStage, R"({"stageid":0,"partner":-1,"teamid":-1,"type":4})");
    // Comparing the whole object shows that the three loot lists are sent empty when the record
    // has no levelloot, and that the energy is reported uncharged.
    EXPECT_EQ(reply, json({{"normallist", json::array()},
                           {"bounslist", json::array()},
                           {"bosslist", json::array()},
                           {"energy", 12},
                           {"energytime", 30}}));
    EXPECT_EQ(logic.record()["status"]["energy"], 12);
    ASSERT_EQ(logic.enteredStages().size(), 1u);
    EXPECT_EQ(logic.enteredStages()[0]["type"], 4);

    // This record has no status at all; the scripted error is answered without one.
    logic.loadRecord({{"enterstageerrno", 8}});
    EXPECT_EQ(ask(kEnterStage, R"({"stageid":0,"type":4})"), json({{"errno", 8}}));
}
