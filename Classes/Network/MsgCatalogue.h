/*
 * Two macro tables are expanded here into the enums _MsgEnum and ServerErrno, and in the source
 * file into arrays of MsgCatalogueEntry and ErrnoCatalogueEntry. MsgCatalogue answers questions
 * about an id by finding its row and testing a flag bit. A new message therefore needs one row,
 * put in its ascending place, and the row count asserted in the source file raised with it.
 */
#pragma once
// Every message id of the game connection with its one name, the id sets the
// transport and the facade act on, and the error numbers replies carry.
// One table feeds the enum, the names and the sets, so they cannot drift.

#include <cstddef>
#include <cstdint>
#include <span>

// Set membership of an id (bit flags of MsgCatalogueEntry::flags).
enum MsgFlag : uint32_t {
    // The login-class rows carry this bit too, since a login request has to leave before the
    // connection is logged in. Beyond those, 2001, 2005 and 2019 have it.
    kMsgBeforeLogin = 1u << 0,       // may leave on a connection not logged in
    // isLoginClass does not read this bit but tests a mask, so a row that gains or loses it needs
    // the mask changed as well.
    kMsgLoginClass = 1u << 1,        // a good reply logs the connection in
    // Set on the notify rows and on 1004, 1005 and 2006. No row combines it with another flag.
    kMsgKeptPush = 1u << 2,          // a push (sequence number 0) that is queued
    // Carried by 1001 and 5024.
    kMsgDroppedOnArrival = 1u << 3,  // never queued, never logged
    // Carried by 5024 alone. The heartbeat 1001 lacks it, so keepsSendTime(1001) is true.
    kMsgNoSendTime = 1u << 4,        // never counts as an unanswered request
};

// X(id, name, flags), ascending by id.
#define GAME_MSG_TABLE(X)                                                \
    X(101, MSG_GATE_CONFIG, 0)                                           \
    X(102, MSG_SERVER_LIST, 0)                                           \
    X(103, MSG_GAMECENTER_ACCOUNTS, 0)                                   \
    X(104, MSG_GOOGLEPLAY_ACCOUNTS, 0)                                   \
    X(1001, MSG_HEARTBEAT, kMsgDroppedOnArrival)                         \
    X(1004, MSG_PURCHASE_CHECK, kMsgKeptPush)                            \
    X(1005, MSG_UNUSED_PUSH, kMsgKeptPush)                               \
    X(1006, MSG_SERVER_TIME, 0)                                          \
    X(1007, MSG_NOTICE_LIST, 0)                                          \
    X(1008, MSG_READ_NOTICE, 0)                                          \
    X(2001, MSG_CREATE_ACCOUNT, kMsgBeforeLogin)                         \
    X(2002, MSG_LOGIN, kMsgBeforeLogin | kMsgLoginClass)                 \
    X(2003, MSG_BIND_GAMECENTER, 0)                                      \
    X(2004, MSG_LOGIN_GAMECENTER, kMsgBeforeLogin | kMsgLoginClass)      \
    X(2005, MSG_CHECK_GAMECENTER, kMsgBeforeLogin)                       \
    X(2006, MSG_MULTIPLE_LOGIN, kMsgKeptPush)                            \
    X(2007, MSG_LOGIN_BONUS_STATE, 0)                                    \
    X(2008, MSG_PLAYER_STATUS, 0)                                        \
    X(2010, MSG_SKIP_TUTORIAL, 0)                                        \
    X(2011, MSG_CLAIM_LOGIN_BONUS, 0)                                    \
    X(2012, MSG_THIRDPARTY_BIND_CHECK, kMsgBeforeLogin | kMsgLoginClass) \
    X(2013, MSG_ASK_ENERGY, 0)                                           \
    X(2014, MSG_BIND_FACEBOOK, 0)                                        \
    X(2015, MSG_REFRESH_FACEBOOK_FRIENDS, 0)                             \
    X(2016, MSG_TUTORIAL_STEP, 0)                                        \
    X(2017, MSG_BIND_GOOGLEPLAY, 0)                                      \
    X(2018, MSG_LOGIN_GOOGLEPLAY, kMsgBeforeLogin | kMsgLoginClass)      \
    X(2019, MSG_CHECK_GOOGLEPLAY, kMsgBeforeLogin)                       \
    X(2020, MSG_THIRDPARTY_LOGIN, kMsgBeforeLogin | kMsgLoginClass)      \
    X(2021, MSG_RELATE_FACEBOOK, 0)                                      \
    X(3001, MSG_FRIEND_LIST, 0)                                          \
    X(3002, MSG_ADD_FRIEND, 0)                                           \
    X(3003, MSG_DELETE_FRIEND, 0)                                        \
    X(3005, MSG_SEARCH_PLAYER, 0)                                        \
    X(3006, MSG_MAIL_LIST, 0)                                            \
    X(3007, MSG_READ_MAIL, 0)                                            \
    X(3008, MSG_MAIL_NOTIFY, kMsgKeptPush)                               \
    X(3009, MSG_DELETE_MAIL, 0)                                          \
    X(3010, MSG_FRIEND_ADD_NOTIFY, kMsgKeptPush)                         \
    X(3011, MSG_FRIEND_REMOVE_NOTIFY, kMsgKeptPush)                      \
    X(3012, MSG_FRIEND_TIME_NOTIFY, kMsgKeptPush)                        \
    X(3013, MSG_SEND_MAIL, 0)                                            \
    X(3014, MSG_REDEEM, 0)                                               \
    X(3015, MSG_FRIEND_ASSIST_INFO, 0)                                   \
    X(3016, MSG_ASSIST_REWARD, 0)                                        \
    X(3017, MSG_FACEBOOK_FRIEND_LIST, 0)                                 \
    X(4001, MSG_SELL_ANIMAL, 0)                                          \
    X(4002, MSG_SELL_ITEMS, 0)                                           \
    X(4003, MSG_CHANGE_EQUIP, 0)                                         \
    X(4006, MSG_EVENT_DRAW_INFO, 0)                                      \
    X(4007, MSG_SUMMON, 0)                                               \
    X(4010, MSG_ANIMAL_UPGRADE, 0)                                       \
    X(4011, MSG_ANIMAL_UP_STAR, 0)                                       \
    X(4012, MSG_ANIMAL_UP_RARE, 0)                                       \
    X(4013, MSG_PUT_SLOT_MATERIAL, 0)                                    \
    X(4014, MSG_EXCHANGE_SKILL_POINT, 0)                                 \
    X(4015, MSG_FUSE_ANIMAL, 0)                                          \
    X(4016, MSG_RECAST_ANIMAL, 0)                                        \
    X(4017, MSG_FUSE_EQUIP, 0)                                           \
    X(5002, MSG_ENTER_STAGE, 0)                                          \
    X(5003, MSG_PARTNER_LIST, 0)                                         \
    X(5005, MSG_SAVE_TEAM, 0)                                            \
    X(5009, MSG_EXCHANGE_ENERGY, 0)                                      \
    X(5010, MSG_STAGE_RESULT, 0)                                         \
    X(5011, MSG_ENTER_AREA, 0)                                           \
    X(5013, MSG_MATERIAL_STAGE_LIST, 0)                                  \
    X(5014, MSG_MATERIAL_STAGE_STATE, 0)                                 \
    X(5015, MSG_RIFT_INFO, 0)                                            \
    X(5016, MSG_RIFT_TEAM_INFO, 0)                                       \
    X(5017, MSG_RIFT_RESET, 0)                                           \
    X(5018, MSG_ENTER_RIFT, 0)                                           \
    X(5019, MSG_RIFT_RESULT, 0)                                          \
    X(5021, MSG_RAID, 0)                                                 \
    X(5022, MSG_CHALLENGE_TIMES, 0)                                      \
    X(5023, MSG_RESET_CHALLENGE_TIMES, 0)                                \
    X(5024, MSG_TUTORIAL_POINT, kMsgDroppedOnArrival | kMsgNoSendTime)   \
    X(6000, MSG_ACHIEVEMENT_LIST, 0)                                     \
    X(6002, MSG_ACHIEVEMENT_REWARD, 0)                                   \
    X(6003, MSG_ACHIEVEMENT_NOTIFY, kMsgKeptPush)                        \
    X(6004, MSG_RETIRE_REPORT, 0)                                        \
    X(7000, MSG_ENTER_DUEL, 0)                                           \
    X(7001, MSG_DUEL_INFO, 0)                                            \
    X(7003, MSG_LEAGUE_FRIEND_LIST, 0)                                   \
    X(7004, MSG_LEAGUE_LIST, 0)                                          \
    X(7005, MSG_LEAGUE_TOP_PLAYERS, 0)                                   \
    X(7006, MSG_DUEL_RESULT, 0)                                          \
    X(7007, MSG_DUEL_RECORD, 0)                                          \
    X(7008, MSG_DUEL_PLAYER_INFO, 0)                                     \
    X(7009, MSG_DUEL_SEARCH, 0)                                          \
    X(7010, MSG_DUEL_RESET_TIMES, 0)                                     \
    X(7011, MSG_DUEL_FACEBOOK_PLAYER_INFO, 0)                            \
    X(8000, MSG_QUEST_LIST, 0)                                           \
    X(8001, MSG_QUEST_REWARD, 0)                                         \
    X(8002, MSG_QUEST_NOTIFY, kMsgKeptPush)                              \
    X(8003, MSG_QUEST_BATTLE_UPLOAD, 0)                                  \
    X(9002, MSG_MARKET_LIST, 0)                                          \
    X(9003, MSG_MARKET_BUY, 0)                                           \
    X(9005, MSG_MARKET_REFRESH, 0)                                       \
    X(10000, MSG_VIP_EXCHANGE_INFO, 0)                                   \
    X(10001, MSG_EXCHANGE_GOLD, 0)                                       \
    X(10002, MSG_EXCHANGE_FEAT, 0)

// The numeric id of a server message (first header word of a frame).
enum _MsgEnum : uint32_t {
// Uses only the first two columns: the row for 2002 becomes MSG_LOGIN = 2002. The enum is
// unscoped, so the names are visible wherever this header is included and convert to uint32_t
// without a cast.
#define GAME_MSG_ENUM_ITEM(id, name, flags) name = id,
    // A name used in two rows stops the build here. A repeated id passes this point and is caught
    // by the order check in the source file.
    GAME_MSG_TABLE(GAME_MSG_ENUM_ITEM)
#undef GAME_MSG_ENUM_ITEM
};

// X(number, name): the "errno" values with a name and a fixed reaction.
#define GAME_ERRNO_TABLE(X)           \
    X(101, R_FATAL_101)               \
    X(102, R_FATAL_102)               \
    X(103, R_FATAL_103)               \
    X(104, R_FATAL_104)               \
    X(105, R_NETWORK_ERROR)           \
    X(106, R_PLAYER_EXCEED)           \
    X(107, R_THIRDPARTY_LOGIN_FAILED) \
    X(208, R_ENERGY_FULL)             \
    X(210, R_PURCHASE_INVALID)        \
    X(303, R_PLAYER_NOT_FOUND)        \
    X(307, R_UNAUTH)                  \
    X(308, R_GAMECENTER_HAS_USED)     \
    X(312, R_FACEBOOK_HAS_USED)       \
    X(313, R_REPERT_BIND_FACEBOOK)    \
    X(314, R_GOOGLEPLAY_HAS_USED)     \
    X(1204, R_MARKET_ERROR)           \
    X(99998, R_UNZIP_FAILED)

// Signed, unlike the message ids, to match the int that isFatalErrno and errnoName take.
// R_FATAL_101 to R_NETWORK_ERROR must stay the consecutive block 101 to 105, because isFatalErrno
// tests only the two ends.
enum ServerErrno : int32_t {
// Turns a row such as X(307, R_UNAUTH) into R_UNAUTH = 307.
#define GAME_ERRNO_ENUM_ITEM(number, name) name = number,
    GAME_ERRNO_TABLE(GAME_ERRNO_ENUM_ITEM)
#undef GAME_ERRNO_ENUM_ITEM
};

// One row of the message array. The source file fills it by position as name, name text and flags,
// so reordering the members breaks that initialization.
struct MsgCatalogueEntry {
    // The search key: rows ascend strictly by it, which the binary search in find depends on.
    _MsgEnum id;
    // A string literal made from the enum name, so it is never null in a table row and stays valid
    // for the whole run. Nobody has to free it.
    const char* name;
    // MsgFlag bits joined with OR, 0 for a message without special handling. MSG_LOGIN holds 1 + 2
    // = 3, MSG_TUTORIAL_POINT holds 8 + 16 = 24.
    uint32_t flags;
};

// One row of the error array, also filled by position: the number first, then its name text.
struct ErrnoCatalogueEntry {
    // Strictly ascending over the rows, so a number has at most one name.
    int32_t number;
    // Like the message names a literal with static lifetime, so errnoName can hand out the pointer
    // itself.
    const char* name;
};

// Pure lookups over the two tables; safe from any thread.
class MsgCatalogue {
public:
    // A view of the constant array, not a copy. It stays valid for the whole run and lists the
    // rows in ascending id order.
    static std::span<const MsgCatalogueEntry> entries();
    // Holds only the numbers that have a name. A number missing here can still arrive in a reply,
    // and errnoName answers "" for it.
    static std::span<const ErrnoCatalogueEntry> errnoEntries();

    // Null for an id the catalogue does not know.
    static const MsgCatalogueEntry* find(uint32_t id);
    // False for the gaps inside a range as well: 2008 and 2010 are known, 2009 is not.
    static bool isKnown(uint32_t id) { return find(id) != nullptr; }
    // The MSG_ name, or "" for an unknown id.
    static const char* nameOf(uint32_t id);

    // An unknown id has no row and so gives false. MSG_CREATE_ACCOUNT (2001) gives true,
    // MSG_BIND_GAMECENTER (2003) false.
    static bool maySendBeforeLogin(uint32_t id) { return hasFlag(id, kMsgBeforeLogin); }
    // The server's own test: id - 2002 in 0..18 and that bit of 0x50405 set.
    static bool isLoginClass(uint32_t id);
    // Judges the id alone. That the message is a push, with sequence number 0, is for the caller
    // to test.
    static bool isKeptPush(uint32_t id) { return hasFlag(id, kMsgKeptPush); }
    // False for an unknown id, so an id without a row is not dropped on the strength of this test.
    static bool isDroppedOnArrival(uint32_t id) { return hasFlag(id, kMsgDroppedOnArrival); }
    // The one negated test, so an unknown id gives true here while the other flag tests give
    // false.
    static bool keepsSendTime(uint32_t id) { return !hasFlag(id, kMsgNoSendTime); }

    // 101..105: the facade raises the fatal dialog itself for these.
    static bool isFatalErrno(int number) { return number >= R_FATAL_101 && number <= R_NETWORK_ERROR; }
    // The R_ name, or "" for an unnamed number.
    static const char* errnoName(int number);

private:
    // The common path of the flag tests above. It looks up the row and returns false when there is
    // none. If several bits were passed, one match would be enough.
    static bool hasFlag(uint32_t id, uint32_t flag);
};
