// The local server's stage road: tutorial steps, elite attempts and the
// assisting-friend candidates, answered from its record.

#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kTutorialStep = 2016;
constexpr uint32_t kPartnerList = 5003;
constexpr uint32_t kChallengeTimes = 5022;

class GameLogicStagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
    }

    // Sends one message on a new connection and returns its parsed reply, or null when no frame
    // comes back.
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
    uint32_t seqno = 400;
};

}  // namespace

TEST_F(GameLogicStagesTest, TheExploreStepAdvancesTheRecordsFeatureStepAndTheLevelPadAnswersOnlyWhatIsScripted) {
    // The list holds three entries, but step type 6 needs index 6. The logic extends it with zeros
    // and counts that entry up by one on each request, answering the new value.
    logic.loadRecord({{"status", {{"tutorialsteplist", json::array({1, 0, 0})}}}});
    EXPECT_EQ(ask(kTutorialStep, R"({"tutorialsteptype":6})"), json({{"tutorialstep", 1}}));
    EXPECT_EQ(ask(kTutorialStep, R"({"tutorialsteptype":6})"), json({{"tutorialstep", 2}}));
    // The entries that were there keep their values; only index 6 has moved, to 2.
    EXPECT_EQ(logic.record()["status"]["tutorialsteplist"], json::array({1, 0, 0, 0, 0, 0, 2}));

    // Type 5 does not count by itself: with nothing scripted the reply is empty.
    EXPECT_EQ(ask(kTutorialStep, R"({"tutorialsteptype":5})"), json::object());
    logic.loadRecord({{"tutorialsteparray", json::array({2, 7})}});
    EXPECT_EQ(ask(kTutorialStep, R"({"tutorialsteptype":5})"), json({{"tutorialsteparray", json::array({2, 7})}}));
    // The scripted pair is read as index and value, so [2, 7] puts 7 at index 2 and zeros before
    // it. This goes to tutoriallist, a different list from the one type 6 advances.
    EXPECT_EQ(logic.record()["status"]["tutoriallist"], json::array({0, 0, 7}));
}

TEST_F(GameLogicStagesTest, EliteAttemptsAnswerEachAskedStageInOrderFromTheRecord) {
    // The record keys attempts by stage id as a string, while the request sends numbers.
    logic.loadRecord({{"challengetimes", {{"10203", 0}, {"305", 1}}}});
    // Answers follow the order of the request, not of the record: 305 has 1, 20001 has no entry
    // and gets the default of 3, and 10203 has 0.
    EXPECT_EQ(ask(kChallengeTimes, R"({"stageidlist":[305,20001,10203]})"),
              json({{"challengetimes", json::array({1, 3, 0})}}));
    logic.loadRecord({{"challengetimesdefault", 2}});
    // Loading replaces the whole record, so the earlier entry for 305 is gone and the new default
    // of 2 applies.
    EXPECT_EQ(ask(kChallengeTimes, R"({"stageidlist":[305]})"), json({{"challengetimes", json::array({2})}}));
    // A request without a stage list gets an empty list, not an error.
    EXPECT_EQ(ask(kChallengeTimes, R"({})"), json({{"challengetimes", json::array()}}));
}

TEST_F(GameLogicStagesTest, ThePartnerListIsTheRecordsCandidates) {
    const json partners = json::array({{{"userid", 7}, {"choose", 0}}, {{"userid", 8}, {"choose", 1}}});
    logic.loadRecord({{"partners", partners}});
    EXPECT_EQ(ask(kPartnerList, "{}"), json({{"list", partners}}));
    // With an empty record the list field is still sent, as an empty array.
    logic.loadRecord({});
    EXPECT_EQ(ask(kPartnerList, "{}"), json({{"list", json::array()}}));
}

TEST_F(GameLogicStagesTest, EachStageRequestAnswersItsScriptedErrno) {
    struct Case {
        const char* key;
        uint32_t id;
        const char* body;
    };
    // Each key is the errno entry for one message, paired with a body that the message would
    // normally accept, so the refusal can only come from the script.
    const Case cases[] = {
        {"tutorialsteperrno", kTutorialStep, R"({"tutorialsteptype":6})"},
        {"challengetimeserrno", kChallengeTimes, R"({"stageidlist":[1]})"},
        {"partnerlisterrno", kPartnerList, "{}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The record holds nothing but the errno key, which also clears the key of the case
        // before.
        logic.loadRecord({{c.key, 305}});
        EXPECT_EQ(ask(c.id, c.body), json({{"errno", 305}}));
    }
}
