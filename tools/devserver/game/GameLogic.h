#pragma once
// The game logic of the start-up road on top of the scripted DevServer: the
// server list and gate files over its HTTP side, the data archive, the
// publisher-credential log-in, account creation, and the replies of every
// request of the client's load order, all from one player record kept in
// memory and loaded from a fixture file. The store: the check of a Google
// Play receipt (1004) against the run's billing key, and publisher-platform
// orders completed by a test call, both crediting the record; the stamina
// query (2013).
//
// Fixture (JSON object):
//   "sdk":      {"userid": text, "token": text}   the publisher account
//   "bound":    bool      the SDK account already owns a player here
//   "account":  {"userid": int, "pwd": text}       that player's log-in
//   "facebook": {"id": text, "name": text}         optional, for the relation
//   "status":   the MSG_PLAYER_STATUS reply (nickname, exp, gold, ...,
//               "tutoriallist", "tutorialsteplist", "tutorial_mode")
//   "rift", "mail", "friends", "facebookfriends", "achievements",
//   "notices", "quests": the lists of the other replies ("rift": the
//   [UniqueID, hit points] pairs of MSG_RIFT_TEAM_INFO); "loginbonus": bool
//   "enterareaerrno": int  optional; MSG_ENTER_AREA answers this "errno"
//                          instead of its empty reply
//   "stageresult": object  optional; its keys replace those of the
//                          MSG_STAGE_RESULT reply the record gives (no goods,
//                          the request's battle gold, no other gain, the
//                          status's energy); the reply is credited to the
//                          status (gold, exp, feat, energy, "stageid")
//   MSG_STAGE_RESULT of type 5 (a challenge) answers from the record too: the
//   won level's stage moves on in "status"."challengeschedule" and the reply
//   names it as "challengestate"; "challengeresult": object optional, its
//   keys replace those of that reply
//   MSG_RIFT_RESULT: "mypetlist" replaces "rift"; "enemypetlist" writes the
//   hit points (element 18) of "riftinfo"."petlist" by rift id; a win adds 1
//   to "riftinfo"."stageid", credits the reply's "stagegold" and takes
//   "riftnext" (object optional: its keys replace those of "riftinfo", e.g.
//   the next "petlist"), or else the same opponent at full hit points;
//   "riftresult": object optional, its keys replace those of the win's reply
//   ({"list": [], "stagegold": 0}); "riftresulterrno": int optional
//   "duel":     the PvP side: "cup" (int), "pvpgroup" (int, the league
//               0-4, negative while not placed), "groupcups" (the cups from
//               which each league counts), "opponents" (opponent
//               descriptions with "userid", "wincup" and "losecup", the
//               cups a win gives and a loss takes, 10 when absent)
//   "duelresult": object  optional; its keys replace those of the
//                          MSG_DUEL_RESULT reply ("rise", "oldcup", "addcup")
//                          that the record gives and credits (cups never
//                          below 0; a placed player rises to the league the
//                          new count reaches); "duelresulterrno": int
//                          optional, answered instead; a request without a
//                          boolean "iswin" or a known "userid" is refused
//               The PvP screens (GameLogicPvp.cpp) read and keep more
//               of it: "searchcost", "curtimes", "maxtimes", "cd",
//               "seasonid", "isnewreport", "season_awards_list",
//               "leaguehistory", "resetuses", "resetprice", "losecup", the
//               opponents' "nickname", "userexp", "pvpgroup", "cup",
//               "petlist" and "serverid" (another server's friend; such
//               opponents make the friend ranking), and "records":
//               {"attack": [...], "defend": [...]} duel record maps
//   "stagecost": int       optional; the energy MSG_ENTER_STAGE takes (5)
//   "levelloot": object    optional; its keys replace the loot lists
//                          ("normallist", "bounslist", "bosslist") that
//                          MSG_ENTER_STAGE answers
//   "stagerewards": object optional; the gains of a won stage ("list",
//                          "stagegold", "exp", "feat") before "stageresult"
//   "nextstages": object   optional; stage key text -> the key a win of the
//                          newest stage unlocks (default: the next level)
//   "saveteamerrno", "enterstageerrno": int optional; MSG_SAVE_TEAM or
//                          MSG_ENTER_STAGE answers this "errno" instead
//   "tutorialsteparray": [branch, step]  optional; MSG_TUTORIAL_STEP of the
//                          level pad answers it (and stores the step in the
//                          status's "tutoriallist"); the explore step (type 6)
//                          advances the status's "tutorialsteplist"[6]
//   "challengetimes": {"<stage key>": int}  elite attempts left per stage;
//   "challengetimesdefault": int  for other stages (3 when absent)
//   "partners": the MSG_PARTNER_LIST "list" (assisting-friend candidates)
//   "tutorialmaxsteps": [int]  the teach step each branch ends at (the sample
//                          data's: 4 for branch 0, 1 for the others); MSG_SKIP_
//                          TUTORIAL moves every branch of "tutoriallist" there
//                          and answers the list; "skiptutorialerrno": int
//                          optional, answered instead
//   MSG_TUTORIAL_STEP of types 0-4 (the feature dialogs) adds 1 to
//                          "tutorialsteplist"[type] and answers it
//   MSG_ENTER_STAGE of type 4 (the tutorial battle) takes no energy and
//                          answers "tutorialloot" (object optional; the
//                          sample tutorial level drops nothing: empty lists)
//                          with the status's energy; "enterstageerrno" holds
//   "tutorialsteperrno", "challengetimeserrno", "partnerlisterrno": int
//                          optional; that request answers this "errno"
//   "stageresulterrno", "questuploaderrno", "addfrienderrno", and
//   "mailerrno", "friendserrno", "facebookfriendserrno": int optional; that
//                          request (MSG_STAGE_RESULT, MSG_QUEST_BATTLE_UPLOAD,
//                          MSG_ADD_FRIEND, the three list requests) answers
//                          this "errno" instead
//   MSG_DUEL_RESULT (GameLogicDuel.cpp) reads and credits "pvp" ("cup",
//   "pvpgroup" 0-4 or negative while not placed, "groupcups": the cups from
//   which each league counts, "wincup" and "losecup": what a win gives and a
//   loss takes, 10 when absent) and finds the opponent in "opponents" (whose
//   own "wincup" wins over the one of "pvp"); cups never go below 0 and a
//   placed player rises to the league the new count reaches. "duelresult":
//   object optional, its keys replace those of the reply ("rise", "oldcup",
//   "addcup"), which is credited as answered; "duelresulterrno": int
//   optional, answered instead. A request without a boolean "iswin" or a
//   known "userid" is refused.
//
//   "players": the directory MSG_SEARCH_PLAYER looks in (entries with
//              "userid", "nickname", "userexp", "petdesc", "friendmax");
//              "mail" entries may carry the whole mail MSG_READ_MAIL answers
//              ("text", "typelist", "goodslist", "playerid", "serverid")
//              (GameLogicSocial.cpp)
//   "inventory": object optional, for the inventory messages
//                          (GameLogicInventory.cpp): "animalfuse" and
//                          "equipfuse" {"<id>": [material id, count]} the
//                          pieces a fuse spends, "recast" {"<animal id>":
//                          [material id, [pieces by star]]}, "equipprices"
//                          {"<equipment id>": gold} and "materialprices"
//                          {"<material id>": gold per piece}; a fuse without
//                          a cost or enough pieces, a recast of an unknown
//                          animal and a sale of what is not owned answer
//                          kInventoryRefused and change nothing
//   "animalupgrade": object optional, for the animal detail's messages
//                          (GameLogicAnimal.cpp): "exptable" (the cumulative
//                          experience of each 0-based level), "levelfeat",
//                          "skillcosts" (four lists) and "ragecosts" (what
//                          reaching level L + 1 costs is entry L + 1, the last
//                          entry past the end; no table costs nothing),
//                          "starcosts" {"<animal id>": [{"MaterialID",
//                          "Number"} per star]} and "rarecosts" {"<animal
//                          id>": [[four slot needs] per rare]}; 4010 is
//                          recomputed from the pet in "status"."petlist"
//                          and the totals of "status"; a request the record
//                          cannot pay, a lowered level or an unknown pet
//                          answers kAnimalRefused and changes nothing
//
//   "summon": object optional, for the summon messages (GameLogicSummon.cpp):
//                          "event" the MSG_EVENT_DRAW_INFO reply ("enable",
//                          "jewel", "pictureid", "today_list", "week_list";
//                          disabled with empty lists when absent); "draws"
//                          {"<draw type>": {"count": goods per draw, "jewel"
//                          or "gold": the price, "free": "gold" or
//                          "diamond" for a free draw, "table": [[item type,
//                          template], ...]}} the goods are picked from
//                          (templates: an animal desc or its first values,
//                          [equipment id], [material id, count], [count]);
//                          "seed": int the generator's seed (1); "freecd":
//                          {"gold": s, "diamond": s} the countdowns after a
//                          free draw (600, 86400). The status's "cdlist"
//                          [gold, diamond] counts down in real time; a free
//                          draw while its countdown runs, a draw that cannot
//                          be paid or of an unknown type answers
//                          kSummonRefused and changes nothing;
//                          "eventdrawerrno", "summonerrno": int optional
//   "inventory"."slotmaterials": {"<animal id>": [four material ids]}
//                          the material each slot of that kind takes, for
//                          MSG_PUT_SLOT_MATERIAL (GameLogicEquipment.cpp);
//                          "changeequiperrno", "putslotmaterialerrno": int
//                          optional; MSG_CHANGE_EQUIP or MSG_PUT_SLOT_MATERIAL
//                          answers this "errno" instead
//
// Threads: handlers run on the server's thread; every accessor locks the
// record, so tests may read it while the server runs.

#include <chrono>
#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/PurchaseVerifier.h"

namespace devserver {

enum class GateMode {
    Connect,      // the client's version is current: connect
    Maintenance,  // is_maintenance "1"
    AppUpdate,    // a new second number: the application must be updated
    DataUpdate,   // a new third number: the data archive must be fetched
};

class GameLogic {
public:
    static constexpr const char* kGatePath = "/velquin/config/gate_server_config.json";
    static constexpr const char* kArchivePath = "/data/GamePlist.zip";
    static constexpr const char* kServerListPath = "/velquin/all_server_sea_list/server_info_list.json";
    static constexpr const char* kGsNick = "sea";
    static constexpr int kServerId = 1;
    static constexpr int kFirstNewUserId = 6001;
    // Any refused purchase: a bad signature, an unknown product, an order
    // already credited, or no billing key.
    static constexpr int kPurchaseInvalid = 210;
    // A duel result without a boolean win flag or for an unknown opponent.
    static constexpr int kDuelRefused = 701;
    // An inventory request the record cannot honour.
    static constexpr int kInventoryRefused = 402;
    // An animal upgrade, star-up or rare-up the record cannot honour.
    static constexpr int kAnimalRefused = 403;
    // A summon the record cannot honour.
    static constexpr int kSummonRefused = 403;
    // The friend and mail requests the record cannot honour.
    static constexpr int kPlayerNotFound = 303;
    static constexpr int kNotAFriend = 304;
    static constexpr int kMailNotFound = 305;
    // An assist reward for a friend who did not assist or was rewarded.
    static constexpr int kAssistRefused = 803;
    static constexpr int kRewardRefused = 601;

    // What a store tier credits (the data tables' gain constants).
    struct Product {
        const char* id;
        int diamonds;
        int vipDays;
    };
    static const std::vector<Product>& products();

    // The server must outlive this object; call install() before start()
    // returns traffic, and after start() so the ports are known.
    explicit GameLogic(DevServer& server);

    // False (record unchanged) when the file cannot be read or is not an object.
    bool loadFixture(const std::string& file);
    void loadRecord(const nlohmann::json& record);
    // Serves these archive bytes at kArchivePath (status 200), or a failure.
    bool loadArchive(const std::string& zipFile);
    void setArchiveBytes(std::string bytes, int status = 200);

    // The client's data version (what a fresh settings store reports).
    void setClientVersion(const std::string& version) { _clientVersion = version; }
    // Writes the server list and the gate file for the mode; the data update
    // offers newDataVersion.
    void setGateMode(GateMode mode, const std::string& newDataVersion = "");
    // Registers every handler and writes the HTTP files.
    void install();

    // The billing service's public key of the run; false when it is none.
    bool setPurchasePublicKey(const std::string& pem) { return _verifier.setPublicKeyPem(pem); }
    bool setPurchasePublicKeyFile(const std::string& path) { return _verifier.setPublicKeyFile(path); }
    // The publisher platform reports a paid order: the record is credited
    // and the balances are pushed as 1004 to every session. False for a
    // product that is not one of the seven.
    bool completePublisherOrder(const std::string& productId);
    // Order ids credited so far, oldest first.
    std::vector<std::string> creditedOrders() const;

    // "127.0.0.1:<http port>" for the client's server-list host.
    std::string serverListHost() const { return _server.http_host(); }

    nlohmann::json record() const;
    // The languages the player-status requests asked for, in order.
    std::vector<int> statusLanguages() const;
    int createdAccounts() const;
    // The name of the player (the created one for a new player).
    std::string playerName() const;
    // The bodies of the MSG_ENTER_AREA requests, in order.
    std::vector<nlohmann::json> enteredAreas() const;
    // The bodies of the MSG_STAGE_RESULT, MSG_QUEST_BATTLE_UPLOAD and
    // MSG_ADD_FRIEND requests, in order.
    std::vector<nlohmann::json> stageResults() const;
    std::vector<nlohmann::json> questUploads() const;
    std::vector<nlohmann::json> friendRequests() const;
    // The "point" of every MSG_TUTORIAL_POINT taken, in order (never answered).
    std::vector<int> tutorialPoints() const;
    // The bodies of the MSG_RIFT_RESULT requests, in order.
    std::vector<nlohmann::json> riftResults() const;
    // The bodies of the MSG_DUEL_RESULT requests, in order.
    std::vector<nlohmann::json> duelResults() const;
    // The bodies of the MSG_SAVE_TEAM and MSG_ENTER_STAGE requests, in order.
    std::vector<nlohmann::json> savedTeams() const;
    std::vector<nlohmann::json> enteredStages() const;
    // The requests of the mode screens (GameLogicRaids.cpp) as (id, body),
    // in order.
    std::vector<std::pair<uint32_t, nlohmann::json>> modeRequests() const;
    // The PvP requests answered so far, in order, as {"id", "body"}.
    std::vector<nlohmann::json> pvpRequests() const;
    // The animal detail's requests (4010, 4011, 4012) as (id, body), in order.
    std::vector<std::pair<uint32_t, nlohmann::json>> animalRequests() const;
    // The bodies of the MSG_SUMMON requests, in order.
    std::vector<nlohmann::json> summonRequests() const;
    // The free-draw countdowns [gold, diamond] as of now.
    std::vector<int> freeDrawCountdowns();
    // The exchange and market requests (GameLogicEconomy.cpp) as (id, body),
    // in order.
    std::vector<std::pair<uint32_t, nlohmann::json>> economyRequests() const;
    // The equipment and slot requests (4003, 4013), in order, as {"id", "body"}.
    std::vector<nlohmann::json> equipmentRequests() const;
    // New mail (first in the record) and a new friend, pushed to every
    // session; the bodies of the MSG_SEND_MAIL requests, in order.
    void pushNewMail(const nlohmann::json& mail);
    void pushFriendAdded(const nlohmann::json& entry);
    std::vector<nlohmann::json> sentMails() const;
    // The social tab's requests (GameLogicSocialHub.cpp), in order, as
    // {"id", "body"}.
    std::vector<nlohmann::json> socialRequests() const;

private:
    DevReply thirdPartyLogin(const nlohmann::json& request);
    DevReply createAccount(const nlohmann::json& request);
    DevReply login(const nlohmann::json& request);
    DevReply playerStatus(const nlohmann::json& request);
    DevReply relateFacebook(const nlohmann::json& request);
    DevReply purchaseCheck(const nlohmann::json& request);
    DevReply askEnergy(const nlohmann::json& request);
    DevReply enterArea(const nlohmann::json& request);
    DevReply listReply(const char* recordKey, const char* replyKey);
    // The battle's result side (GameLogicResults.cpp).
    void installResultHandlers();
    DevReply stageResult(const nlohmann::json& request);
    DevReply questUpload(const nlohmann::json& request);
    DevReply addFriend(const nlohmann::json& request);
    // The tutorial's checkpoints (GameLogicTutorial.cpp).
    void installTutorialHandlers();
    // The tutorial's skip (2010), the feature steps of its dialogs (2016
    // types 0-4) and its battle entry (5002 type 4) (GameLogicTutorial.cpp).
    DevReply skipTutorial(const nlohmann::json& request);
    DevReply featureTutorialStepLocked(int type);
    DevReply enterTutorialStage(const nlohmann::json& request);
    // The mode screens' side (GameLogicRaids.cpp).
    void installRaidHandlers();
    // Records the request; the reply holds the scripted "errno" under key,
    // or is null to be filled. The caller holds _mutex.
    DevReply modeErrnoLocked(uint32_t id, const nlohmann::json& request, const char* key);
    DevReply raid(const nlohmann::json& request);
    DevReply resetChallengeTimes(const nlohmann::json& request);
    DevReply materialStageList(const nlohmann::json& request);
    DevReply materialStageState(const nlohmann::json& request);
    DevReply riftInfo(const nlohmann::json& request);
    DevReply riftReset(const nlohmann::json& request);
    DevReply enterRift(const nlohmann::json& request);
    // MSG_ENTER_STAGE of a challenge (type 5).
    DevReply enterChallengeStage(const nlohmann::json& request);
    // The mode results (GameLogicModes.cpp).
    void installModeHandlers();
    // The caller holds _mutex.
    DevReply challengeResultLocked(const nlohmann::json& body);
    DevReply riftResult(const nlohmann::json& request);
    // The duel's result side (GameLogicDuel.cpp).
    void installDuelHandlers();
    DevReply duelResult(const nlohmann::json& request);
    // The PvP screens' messages and the duel start (GameLogicPvp.cpp).
    void installPvpHandlers();
    DevReply pvpReply(uint32_t id, const nlohmann::json& request);
    DevReply duelInfo();
    DevReply duelSearch(const nlohmann::json& request);
    DevReply duelPlayerInfo(const nlohmann::json& request, bool otherServer);
    DevReply duelResetTimes();
    DevReply vipExchangeInfo(const nlohmann::json& request);
    DevReply leagueRanking(uint32_t id);
    DevReply duelRecord(const nlohmann::json& request);
    DevReply enterDuel(const nlohmann::json& request);
    // The team builders' side (GameLogicTeams.cpp).
    void installTeamHandlers();
    DevReply saveTeam(const nlohmann::json& request);
    DevReply enterStage(const nlohmann::json& request);
    // The stage road (GameLogicStages.cpp).
    void installStageHandlers();
    DevReply tutorialStep(const nlohmann::json& request);
    DevReply challengeTimes(const nlohmann::json& request);
    DevReply partnerList(const nlohmann::json& request);
    // The inventory (GameLogicInventory.cpp).
    void installInventoryHandlers();
    DevReply fuseAnimal(const nlohmann::json& request);
    DevReply fuseEquip(const nlohmann::json& request);
    DevReply recastAnimal(const nlohmann::json& request);
    DevReply sellItems(const nlohmann::json& request);
    DevReply sellAnimal(const nlohmann::json& request);
    // The animal detail (GameLogicAnimal.cpp).
    void installAnimalHandlers();
    DevReply animalUpgrade(const nlohmann::json& request);
    DevReply animalUpStar(const nlohmann::json& request);
    DevReply animalUpRare(const nlohmann::json& request);
    // The summons (GameLogicSummon.cpp).
    void installSummonHandlers();
    DevReply eventDrawInfo();
    DevReply summon(const nlohmann::json& request);
    // Brings the status's "cdlist" to now; the caller holds _mutex.
    std::vector<int> freeDrawCountdownsLocked();
    // The VIP-limited purchases and the markets (GameLogicEconomy.cpp); the
    // Locked ones expect _mutex held.
    void installEconomyHandlers();
    DevReply economyReply(uint32_t id, const nlohmann::json& request);
    bool hasVipPropLocked(int prop) const;
    DevReply vipPropInfoLocked(int prop);
    // Spends the prop's price and counts a use; false (nothing changed) when
    // the diamonds do not cover it.
    bool spendUseLocked(int prop);
    DevReply marketListLocked(int type);
    DevReply marketBuyLocked(int type, int index);
    // Dressing and material slots (GameLogicEquipment.cpp).
    void installEquipmentHandlers();
    DevReply changeEquip(const nlohmann::json& request);
    DevReply putSlotMaterial(const nlohmann::json& request);
    // The friend and mail screens (GameLogicSocial.cpp).
    void installSocialHandlers();
    DevReply searchPlayer(const nlohmann::json& request);
    DevReply deleteFriend(const nlohmann::json& request);
    DevReply readMail(const nlohmann::json& request);
    DevReply deleteMail(const nlohmann::json& request);
    DevReply sendMail(const nlohmann::json& request);
    // The social tab's side (GameLogicSocialHub.cpp).
    void installSocialHubHandlers();
    DevReply serverTime(const nlohmann::json& request);
    DevReply redeemCode(const nlohmann::json& request);
    DevReply bindGooglePlay(const nlohmann::json& request);
    DevReply bindFacebook(const nlohmann::json& request);
    DevReply refreshFacebookFriends(const nlohmann::json& request);
    DevReply assistInfo(const nlohmann::json& request);
    DevReply assistReward(const nlohmann::json& request);
    void installRewardHandlers();
    DevReply achievementReward(const nlohmann::json& request);
    DevReply questReward(const nlohmann::json& request);
    DevReply readNotice(const nlohmann::json& request);
    DevReply claimLoginBonus(const nlohmann::json& request);
    // The record's scripted "errno" under that key, or 0; the caller holds
    // _mutex.
    int scriptedErrnoLocked(const std::string& key) const;
    // Credits the product of tier to the record; the caller holds _mutex.
    nlohmann::json creditLocked(int tier, const std::string& orderId);
    void writeServerList();

    DevServer& _server;
    mutable std::mutex _mutex;
    nlohmann::json _record = nlohmann::json::object();
    std::vector<int> _statusLanguages;
    std::vector<nlohmann::json> _enteredAreas;
    std::vector<nlohmann::json> _stageResults;
    std::vector<nlohmann::json> _questUploads;
    std::vector<nlohmann::json> _friendRequests;
    std::vector<int> _tutorialPoints;
    std::vector<nlohmann::json> _riftResults;
    std::vector<nlohmann::json> _duelResults;
    std::vector<nlohmann::json> _savedTeams;
    std::vector<nlohmann::json> _enteredStages;
    std::vector<std::pair<uint32_t, nlohmann::json>> _modeRequests;
    std::vector<nlohmann::json> _pvpRequests;
    std::vector<std::pair<uint32_t, nlohmann::json>> _animalRequests;
    std::vector<std::pair<uint32_t, nlohmann::json>> _economyRequests;
    std::vector<nlohmann::json> _equipmentRequests;
    std::vector<nlohmann::json> _sentMails;
    std::vector<nlohmann::json> _socialRequests;
    int _searchOffset = 0;
    int _createdAccounts = 0;
    std::string _clientVersion = "1.9.0";
    GateMode _mode = GateMode::Connect;
    std::string _newDataVersion;
    PurchaseVerifier _verifier;
    std::set<std::string> _seenOrders;
    std::vector<std::string> _creditedOrders;
    int _publisherOrders = 0;
    std::vector<nlohmann::json> _summonRequests;
    // When the status's countdowns were last brought to date, and for which
    // loaded record.
    std::optional<std::chrono::steady_clock::time_point> _summonStamp;
    int _recordLoads = 0;
    int _summonRecordLoads = -1;
};

}  // namespace devserver
