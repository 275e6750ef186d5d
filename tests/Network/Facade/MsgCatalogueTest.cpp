/*
 * Pins down the static tables that map message ids and error numbers to names and flags. Some
 * tests walk the whole table for uniqueness and agreement with the lookups, while others compare
 * it with lists written out by hand. The two approaches complement each other: a walk finds
 * duplicates, and the fixed lists find a row whose id, name or flag has moved. Nothing here needs
 * a facade or a transport, so the tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "Network/MsgCatalogue.h"

namespace {

// Ids come back in table order, not sorted. The set comparison further down therefore also
// requires the rows carrying a flag to stand in ascending id order.
std::vector<uint32_t> idsWithFlag(uint32_t flag) {
    std::vector<uint32_t> ids;
    for (const MsgCatalogueEntry& row : MsgCatalogue::entries())
        if (row.flags & flag) ids.push_back(row.id);
    return ids;
}

}  // namespace

TEST(MsgCatalogue, EveryIdHasExactlyOneNameAndEveryNameOneId) {
    std::set<uint32_t> ids;
    std::set<std::string> names;
    for (const MsgCatalogueEntry& row : MsgCatalogue::entries()) {
        // The second member of what insert returns is false when the value was already present,
        // which is how a duplicate shows up.
        EXPECT_TRUE(ids.insert(row.id).second) << "duplicate id " << row.id;
        EXPECT_TRUE(names.insert(row.name).second) << "duplicate name " << row.name;
        EXPECT_EQ(0, std::strncmp(row.name, "MSG_", 4)) << row.name;
        EXPECT_STREQ(row.name, MsgCatalogue::nameOf(row.id));
        // Compares addresses, not contents: find must return the row inside the table that
        // entries() exposes, not a copy.
        EXPECT_EQ(&row, MsgCatalogue::find(row.id));
    }
    // A changed row count fails here, so adding or removing a message means updating this number
    // as well.
    EXPECT_EQ(101u, ids.size());
}

TEST(MsgCatalogue, NamesSitOnTheServerIds) {
    struct Case {
        uint32_t id;
        const char* name;
    };
    // The first row uses the constant and the second the bare number 101, tying the constant's
    // value to the id. The literal ids in the other rows catch a constant and its name being
    // renumbered together.
    const Case cases[] = {
        {MSG_GATE_CONFIG, "MSG_GATE_CONFIG"},
        {101, "MSG_GATE_CONFIG"},
        {104, "MSG_GOOGLEPLAY_ACCOUNTS"},
        {1004, "MSG_PURCHASE_CHECK"},
        {2006, "MSG_MULTIPLE_LOGIN"},
        {2019, "MSG_CHECK_GOOGLEPLAY"},
        {3008, "MSG_MAIL_NOTIFY"},
        {5024, "MSG_TUTORIAL_POINT"},
        {6004, "MSG_RETIRE_REPORT"},
        {7011, "MSG_DUEL_FACEBOOK_PLAYER_INFO"},
        {8002, "MSG_QUEST_NOTIFY"},
        {10002, "MSG_EXCHANGE_FEAT"},
    };
    for (const Case& c : cases) EXPECT_STREQ(c.name, MsgCatalogue::nameOf(c.id)) << c.id;
}

TEST(MsgCatalogue, UnknownIdsHaveNoNameAndBelongToNoSet) {
    // The list takes in 0, ids just below known ones such as 100 below 101, and the largest 32-bit
    // value.
    for (uint32_t id : {0u, 1u, 100u, 1002u, 3004u, 3009u + 100000u, 0xFFFFFFFFu}) {
        EXPECT_FALSE(MsgCatalogue::isKnown(id)) << id;
        EXPECT_STREQ("", MsgCatalogue::nameOf(id));
        EXPECT_FALSE(MsgCatalogue::isKeptPush(id));
        EXPECT_FALSE(MsgCatalogue::maySendBeforeLogin(id));
        EXPECT_FALSE(MsgCatalogue::isLoginClass(id));
        // This one is true for unknown ids because the flag marks the exceptions: an id without a
        // row has no kMsgNoSendTime, so its send time is kept.
        EXPECT_TRUE(MsgCatalogue::keepsSendTime(id));
    }
}

TEST(MsgCatalogue, IdSetsAreExactlyTheServerSets) {
    struct Case {
        const char* set;
        uint32_t flag;
        std::vector<uint32_t> ids;
    };
    // The sets overlap. All five login class ids are also allowed before login, where 2001, 2005
    // and 2019 are the extra ones, and 5024 is both dropped on arrival and without a send time.
    const Case cases[] = {
        {"before login", kMsgBeforeLogin, {2001, 2002, 2004, 2005, 2012, 2018, 2019, 2020}},
        {"login class", kMsgLoginClass, {2002, 2004, 2012, 2018, 2020}},
        {"kept pushes", kMsgKeptPush, {1004, 1005, 2006, 3008, 3010, 3011, 3012, 6003, 8002}},
        {"dropped on arrival", kMsgDroppedOnArrival, {1001, 5024}},
        {"no send time", kMsgNoSendTime, {5024}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.ids, idsWithFlag(c.flag)) << c.set;

    EXPECT_TRUE(MsgCatalogue::isKeptPush(MSG_MAIL_NOTIFY));
    EXPECT_FALSE(MsgCatalogue::isKeptPush(MSG_DELETE_MAIL));
    EXPECT_TRUE(MsgCatalogue::maySendBeforeLogin(MSG_CHECK_GOOGLEPLAY));
    EXPECT_FALSE(MsgCatalogue::isLoginClass(MSG_CHECK_GOOGLEPLAY));
    EXPECT_FALSE(MsgCatalogue::keepsSendTime(MSG_TUTORIAL_POINT));
    EXPECT_TRUE(MsgCatalogue::isDroppedOnArrival(MSG_HEARTBEAT));
}

TEST(MsgCatalogue, LoginClassMaskTestAgreesWithTheTable) {
    // The range starts below the lowest login id, 2002, and ends above the highest, 2020, so a
    // mask that reaches too far on either side is noticed.
    for (uint32_t id = 1990; id <= 2040; ++id) {
        const MsgCatalogueEntry* row = MsgCatalogue::find(id);
        // Ids in this range may have no row, so the pointer is tested before its flags are read.
        bool inTable = row && (row->flags & kMsgLoginClass);
        EXPECT_EQ(inTable, MsgCatalogue::isLoginClass(id)) << id;
    }
}

TEST(MsgCatalogue, ErrorNumbersHaveTheirNamesAndOnly101To105AreFatal) {
    struct Case {
        int number;
        const char* name;
        bool fatal;
    };
    // 100 and 106 sit on either side of the fatal range. 106 has a name and 100 has none, so
    // having a name does not make a number fatal.
    const Case cases[] = {
        {100, "", false},
        {101, "R_FATAL_101", true},
        {104, "R_FATAL_104", true},
        {105, "R_NETWORK_ERROR", true},
        {106, "R_PLAYER_EXCEED", false},
        {107, "R_THIRDPARTY_LOGIN_FAILED", false},
        {208, "R_ENERGY_FULL", false},
        {210, "R_PURCHASE_INVALID", false},
        {303, "R_PLAYER_NOT_FOUND", false},
        {307, "R_UNAUTH", false},
        {308, "R_GAMECENTER_HAS_USED", false},
        {312, "R_FACEBOOK_HAS_USED", false},
        {313, "R_REPERT_BIND_FACEBOOK", false},
        {314, "R_GOOGLEPLAY_HAS_USED", false},
        {1204, "R_MARKET_ERROR", false},
        {99998, "R_UNZIP_FAILED", false},
        {0, "", false},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(c.name, MsgCatalogue::errnoName(c.number)) << c.number;
        EXPECT_EQ(c.fatal, MsgCatalogue::isFatalErrno(c.number)) << c.number;
    }
    EXPECT_EQ(17u, MsgCatalogue::errnoEntries().size());
}
