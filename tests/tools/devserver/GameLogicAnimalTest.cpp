// The local server's animal detail side: the upgrade synchronisation is
// paid from the record's own totals and tables, star-up and rare-up spend
// their materials; refused requests change nothing.

#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kAnimalUpgrade = 4010;
constexpr uint32_t kAnimalUpStar = 4011;
constexpr uint32_t kAnimalUpRare = 4012;

// Kind 0 at level 2 (exp 240), unique id 40, skill 0 at 1, rage at 0.
json pet() {
    // The tests below rely on these positions: 1 experience, 2 rare, 3 star, 7 and 8 the first two
    // skills, 11 rage, 12 to 15 the material slots and 16 the unique id.
    json desc = json::array();
    for (int i = 0; i < 17; ++i) desc.push_back(0);
    desc[1] = 240;
    desc[7] = 1;
    desc[16] = 40;
    return desc;
}

class GameLogicAnimalTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
        // The cost lists are indexed by the level reached: bringing skill 0 to level 2 costs entry
        // 2, which is 200 gold. Past the end the last entry repeats, as for skill 1 with its
        // single 5. Star and rare costs are keyed by the animal's kind as a string, then listed by
        // the current star or rare.
        logic.loadRecord({{"status",
                           {{"gold", 1000},
                            {"feat", 100},
                            {"skillpoint", 5},
                            {"skillcd", 90},
                            {"rage_fruit", 3},
                            {"petlist", json::array({pet()})},
                            {"materiallist", json::array({json::array({6, 4})})}}},
                          {"animalupgrade",
                           {{"exptable", json::array({0, 100, 240, 420, 640})},
                            {"levelfeat", json::array({0, 10, 20, 30, 40})},
                            {"skillcosts", json::array({json::array({100, 150, 200, 250}), json::array({5}),
                                                        json::array(), json::array()})},
                            {"ragecosts", json::array({1, 1, 2})},
                            {"starcosts", {{"0", json::array({{{"MaterialID", 6}, {"Number", 3}}})}}},
                            {"rarecosts",
                             {{"0", json::array({json::array({{{"MaterialID", 0}, {"Number", 1}},
                                                              {{"MaterialID", 1}, {"Number", 2}}})})}}}}}});
    }

    // Each request uses its own connection and the next number. A missing reply gives a null json
    // and an unreadable one a discarded value, so the caller's comparison fails instead of an
    // exception ending the test. ASSERT macros cannot be used here because the function returns a
    // value.
    json ask(uint32_t id, const json& body) {
        RawClient client(server.tcp_port());
        EXPECT_TRUE(client.send(RawClient::request(id, ++seqno, body.dump())));
        auto reply = client.readFrame();
        if (!reply) return json();
        EXPECT_EQ(reply->id, id);
        return json::parse(reply->text, nullptr, false);
    }
    // Returns a copy of the record as it is now, so it has to be called again after each request
    // to see a change.
    json status() { return logic.record()["status"]; }
    json animal() { return status()["petlist"][0]; }
    // Each pair in the list is a slot and the level it should end at, not the number of steps. A
    // pair that names the current level, such as {2, 0}, costs nothing.
    static json upgrade(int exp, json list) { return {{"petid", 40}, {"exp", exp}, {"list", list}}; }

    DevServer server;
    // Declared after server because it is built on it; members are destroyed in reverse order, so
    // logic goes first.
    GameLogic logic{server};
    uint32_t seqno = 500;
};

}  // namespace

TEST_F(GameLogicAnimalTest, AnUpgradeIsPaidFromTheRecordsTablesAndAnswersTheNewTotals) {
    // Two level-ups (levels 3 and 4: 30 + 40 feat), skill 0 from 1 to 3
    // (200 + 250 gold, two points), skill 1 from 0 to 2 (the last cost, 5,
    // twice), rage from 0 to 2 (1 + 2 fruit).
    const json reply = ask(kAnimalUpgrade, upgrade(640, {{0, 3}, {1, 2}, {2, 0}, {3, 0}, {4, 2}}));
    // Feat is 100 - 70 = 30. The two skills take two points each, 5 - 4 = 1, and rage takes all 3
    // fruit. skillcd comes back unchanged.
    EXPECT_EQ(reply,
              json({{"gold", 1000 - 450 - 10}, {"feat", 30}, {"skillpoint", 1}, {"skillcd", 90}, {"rage_fruit", 0}}));
    EXPECT_EQ(animal()[1], 640);
    EXPECT_EQ(animal()[7], 3);
    EXPECT_EQ(animal()[8], 2);
    EXPECT_EQ(animal()[11], 2);
    EXPECT_EQ(status()["gold"], 540);
}

TEST_F(GameLogicAnimalTest, AnUpgradeTheRecordCannotPayOrThatLowersALevelIsRefusedAndChangesNothing) {
    const json before = logic.record();
    // Some of the numbers: skill 0 from 1 to 7 needs six points and five are held, and rage from 0
    // to 3 costs 1 + 2 + 2 = 5 fruit with three held.
    const struct {
        const char* what;
        json body;
    } cases[] = {
        {"too little feat", upgrade(640 + 1000, {{0, 1}})},
        {"too many points", upgrade(240, {{0, 7}})},
        {"too little rage fruit", upgrade(240, {{4, 3}})},
        {"a lowered skill", upgrade(240, {{0, 0}})},
        {"lowered experience", upgrade(100, {{0, 1}})},
        {"past the slot's maximum", upgrade(240, {{3, 20}})},
        {"an unknown animal", {{"petid", 99}, {"exp", 240}, {"list", json::array()}}},
    };
    // Adds a level 5 at 1000 experience that costs 500 feat. The first case then needs 30 + 40 +
    // 500 = 570 feat and has 100; with the original tables the climb would end at level 4 and cost
    // a payable 70.
    logic.loadRecord([&] {
        json record = before;
        record["animalupgrade"]["exptable"].push_back(1000);
        record["animalupgrade"]["levelfeat"].push_back(500);
        return record;
    }());
    const json patched = logic.record();
    for (const auto& c : cases) {
        EXPECT_EQ(ask(kAnimalUpgrade, c.body), json({{"errno", GameLogic::kAnimalRefused}})) << c.what;
        // Compares the whole record, so a request that paid one part before being refused over
        // another would show.
        EXPECT_EQ(logic.record(), patched) << c.what;
    }
}

TEST_F(GameLogicAnimalTest, StarUpSpendsTheStarsMaterialAndRefusesWhenItIsShort) {
    // Star 0 of kind 0 costs three of material 6, and four are owned, so one is left. The cost
    // list has no second entry, so the next star-up is refused.
    EXPECT_EQ(ask(kAnimalUpStar, {{"petid", 40}}), json::object());
    EXPECT_EQ(animal()[3], 1);
    EXPECT_EQ(status()["materiallist"], json::array({json::array({6, 1})}));
    EXPECT_EQ(ask(kAnimalUpStar, {{"petid", 40}}), json({{"errno", GameLogic::kAnimalRefused}}))
        << "no cost for star 1";
    EXPECT_EQ(animal()[3], 1);
    // The refused request is logged as well, so two entries are expected.
    ASSERT_EQ(logic.animalRequests().size(), 2u);
    EXPECT_EQ(logic.animalRequests()[0].first, kAnimalUpStar);
}

TEST_F(GameLogicAnimalTest, RareUpNeedsFullSlotsThenRaisesTheRareAndEmptiesThem) {
    EXPECT_EQ(ask(kAnimalUpRare, {{"petid", 40}}), json({{"errno", GameLogic::kAnimalRefused}}));
    json record = logic.record();
    // The cost asks for 1 and 2 pieces, and the slots get 1 and 5. More than enough also passes,
    // and the surplus is not kept: the slots are all 0 afterwards.
    record["status"]["petlist"][0][12] = 1;
    record["status"]["petlist"][0][13] = 5;
    logic.loadRecord(record);
    EXPECT_EQ(ask(kAnimalUpRare, {{"petid", 40}}), json::object());
    EXPECT_EQ(animal()[2], 1);
    for (int slot = 12; slot <= 15; ++slot) EXPECT_EQ(animal()[slot], 0) << slot;
}
