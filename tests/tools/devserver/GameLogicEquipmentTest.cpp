// The local server's dressing and material slots: requests it cannot honour
// are refused and change nothing; a scripted errno is answered instead.

#include <gtest/gtest.h>

#include "RawClient.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using devserver::DevServer;
using devserver::GameLogic;
using nlohmann::json;

namespace {

constexpr uint32_t kChangeEquip = 4003;
constexpr uint32_t kPutSlotMaterial = 4013;

// Positions 4 to 6 are the three equipment slots, where -1 means empty. Zero would not do, so the
// two slots not given are set explicitly.
json animalDesc(int kind, int uniqueId, int equip0) {
    json desc = json::array();
    for (int i = 0; i < 17; ++i) desc.push_back(0);
    desc[0] = kind;
    desc[4] = equip0;
    desc[5] = -1;
    desc[6] = -1;
    desc[16] = uniqueId;
    return desc;
}

class GameLogicEquipmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        logic.install();
        // Animal 11 of kind 0 wears piece 7, the only piece owned; animal 12 of kind 1 wears
        // nothing. Two of material 3 are owned, and kind 0 takes that material in each of its four
        // slots. Kind 1 has no entry on purpose, for the refusal test.
        logic.loadRecord({{"status",
                           {{"petlist", json::array({animalDesc(0, 11, 7), animalDesc(1, 12, -1)})},
                            {"equiplist", json::array({json::array({7, 0})})},
                            {"materiallist", json::array({json::array({3, 2})})}}},
                          {"inventory", {{"slotmaterials", {{"0", json::array({3, 3, 3, 3})}}}}}});
    }
    // The body is sent as written and each request gets its own connection. Without a reply the
    // result is a null json, which equals none of the expected answers.
    json ask(uint32_t id, const std::string& body) {
        RawClient client(server.tcp_port());
        EXPECT_TRUE(client.send(RawClient::request(id, ++seqno, body)));
        auto reply = client.readFrame();
        if (!reply) return json();
        EXPECT_EQ(reply->id, id);
        return json::parse(reply->text, nullptr, false);
    }
    json status() { return logic.record()["status"]; }

    DevServer server;
    GameLogic logic{server};
    uint32_t seqno = 500;
};

const json kRefused = {{"errno", GameLogic::kInventoryRefused}};

}  // namespace

TEST_F(GameLogicEquipmentTest, RequestsTheRecordCannotHonourAreRefusedAndChangeNothing) {
    const json before = status();
    // Each body has one wrong field, so a refusal can be traced to a single check. Slots run from
    // 0 to 2, which makes type 3 the first one out of range.
    const char* changes[] = {
        R"({"petid":99,"newequipid":7,"type":0})",  // no such animal
        R"({"petid":12,"newequipid":8,"type":0})",  // a piece not owned
        R"({"petid":12,"newequipid":7,"type":3})",  // no such slot
    };
    for (const char* body : changes) EXPECT_EQ(ask(kChangeEquip, body), kRefused) << body;
    // The count of 3 is one more than the two owned, and slot 4 is the first past the four listed
    // for kind 0.
    const char* puts[] = {
        R"({"petid":11,"slotid":0,"count":3})",  // more than owned
        R"({"petid":12,"slotid":0,"count":1})",  // kind 1 takes nothing the record knows
        R"({"petid":11,"slotid":4,"count":1})",  // no such slot
    };
    for (const char* body : puts) EXPECT_EQ(ask(kPutSlotMaterial, body), kRefused) << body;
    // Compared once after all six requests, so this covers both request kinds, and a change made
    // by one of them would still be visible here.
    EXPECT_EQ(status(), before);
    // Refused requests are logged too, and both kinds share one log: three changes and three puts.
    EXPECT_EQ(logic.equipmentRequests().size(), 6u);
}

TEST_F(GameLogicEquipmentTest, AScriptedErrnoIsAnsweredInsteadOfTheChange) {
    json record = logic.record();
    // The two values differ, so an answer taken from the wrong key would be noticed.
    record["changeequiperrno"] = 17;
    record["putslotmaterialerrno"] = 18;
    logic.loadRecord(record);
    EXPECT_EQ(ask(kChangeEquip, R"({"petid":12,"newequipid":7,"type":0})"), json({{"errno", 17}}));
    // One piece of an owned two into a valid slot is a request the record could honour, so the
    // errno comes from the script alone.
    EXPECT_EQ(ask(kPutSlotMaterial, R"({"petid":11,"slotid":0,"count":1})"), json({{"errno", 18}}));
    // Slot 0 of the second animal is still empty and both pieces of material 3 are still there: a
    // scripted errno stops the change as well as replacing the answer.
    EXPECT_EQ(status()["petlist"][1][4], -1);
    EXPECT_EQ(status()["materiallist"][0], json::array({3, 2}));
}
