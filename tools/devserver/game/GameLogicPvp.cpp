// The PvP side of the local game server: the PvP state, opponent searches,
// opponent descriptions, attempt refills and their VIP count, the league
// rankings, the duel records and the duel start, all from the record's
// "pvp", "opponents" and "records" (the duel result keeps the cups and the
// league in "pvp" too).

#include <algorithm>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

// installPvpHandlers registers these ids and pvpReply switches on them, so a new request needs an
// entry here and in both of those places; a registered id without a case is refused.
enum : uint32_t {
    kEnterDuel = 7000,
    kDuelInfo = 7001,
    kLeagueFriendList = 7003,
    kLeagueList = 7004,
    kLeagueTopPlayers = 7005,
    kDuelRecord = 7007,
    kDuelPlayerInfo = 7008,
    kDuelSearch = 7009,
    kDuelResetTimes = 7010,
    kDuelFacebookPlayerInfo = 7011,
    kVipExchangeInfo = 10000,
};

// Any refused PvP request: an unknown opponent, too little gold or
// diamonds, no attempt left.
constexpr int kPvpRefused = 701;
// The purchase type that vipExchangeInfo answers from the duel's own "resetuses" count.
constexpr int kDuelPropID = 3;
// Upper limit on the opponents in one search reply; a shorter opponent list is shown whole.
constexpr std::size_t kShown = 3;
// A desc covers fields 0 to 16 of a "petlist" row. enterDuel also relies on this number, because
// the field right after the desc, index 17, holds the leader flag.
constexpr std::size_t kAnimalDescLength = 17;

// The fallback covers a missing key and a value that is not an integer, such as 3.0 or "3". find
// gives end() on anything but an object, so a null object yields the fallback too.
int intOr(const json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// Returns a copy, so changing the result leaves the record as it was. Callers can loop over it
// without a check, since a missing or wrongly typed list comes back empty.
json listOr(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : json::array();
}

// Callers return this before they change gold, diamonds or attempts, so a refused request costs
// the player nothing.
DevReply refused() {
    DevReply reply;
    reply.body = {{"errno", kPvpRefused}};
    return reply;
}

// A ranking entry: the opponent's first animal, cut to an animal desc.
json rankingEntry(const json& opponent) {
    // The opponent has to be an object, because value() throws on other JSON types where intOr
    // would fall back.
    json entry = {{"userid", intOr(opponent, "userid", 0)},
                  {"nickname", opponent.value("nickname", "")},
                  {"pvpgroup", intOr(opponent, "pvpgroup", -1)},
                  {"cup", intOr(opponent, "cup", 0)},
                  {"petpartdesc", json::array()}};
    const json team = listOr(opponent, "petlist");
    if (!team.empty() && team[0].is_array()) {
        // Works on a copy of the row: one of 20 fields loses 17 to 19, one of 17 or fewer stays
        // whole.
        json desc = team[0];
        if (desc.size() > kAnimalDescLength) desc.erase(desc.begin() + kAnimalDescLength, desc.end());
        entry["petpartdesc"] = desc;
    }
    // Passed on just when present, because the key's mere presence is what marks a friend row in
    // leagueRanking.
    if (opponent.contains("serverid")) entry["serverid"] = opponent["serverid"];
    return entry;
}

}  // namespace

// Each handler captures its own id by value, since the loop variable is gone when a request
// arrives. It also holds this, so the object must outlive the handlers' use.
void GameLogic::installPvpHandlers() {
    for (uint32_t id : {kEnterDuel, kDuelInfo, kLeagueFriendList, kLeagueList, kLeagueTopPlayers, kDuelRecord,
                        kDuelPlayerInfo, kDuelSearch, kDuelResetTimes, kDuelFacebookPlayerInfo, kVipExchangeInfo})
        _server.on(id, [this, id](const json& request, DevSession&) { return pvpReply(id, request); });
}

// The copy is made while the lock is held, so the caller can read it while further requests come
// in.
std::vector<json> GameLogic::pvpRequests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _pvpRequests;
}

// The one place where PvP requests take the lock. The methods called from the switch work on the
// record without locking and must not lock _mutex themselves, as std::mutex is not recursive.
DevReply GameLogic::pvpReply(uint32_t id, const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    const json body = request.is_object() ? request : json::object();
    // Logged before the dispatch, so refused requests show up in pvpRequests as well.
    _pvpRequests.push_back({{"id", id}, {"body", body}});
    // The methods below read and write "pvp" as an object, and value() in duelInfo would throw on
    // null.
    if (!_record["pvp"].is_object()) _record["pvp"] = json::object();
    switch (id) {
        case kEnterDuel:
            return enterDuel(body);
        case kDuelInfo:
            return duelInfo();
        case kLeagueFriendList:
        case kLeagueList:
        case kLeagueTopPlayers:
            return leagueRanking(id);
        case kDuelRecord:
            return duelRecord(body);
        case kDuelPlayerInfo:
            return duelPlayerInfo(body, false);
        case kDuelFacebookPlayerInfo:
            return duelPlayerInfo(body, true);
        case kDuelSearch:
            return duelSearch(body);
        case kDuelResetTimes:
            return duelResetTimes();
        case kVipExchangeInfo:
            return vipExchangeInfo(body);
        default:
            return refused();
    }
}

// Here "gold" is the price of a search, while the same key in duelSearch's reply is the player's
// balance.
DevReply GameLogic::duelInfo() {
    const json& duel = _record["pvp"];
    DevReply reply;
    reply.body = {{"isnewreport", duel.value("isnewreport", false)},
                  {"cup", intOr(duel, "cup", 0)},
                  {"pvpgroup", intOr(duel, "pvpgroup", -1)},
                  {"gold", intOr(duel, "searchcost", 0)},
                  {"curtimes", intOr(duel, "curtimes", 0)},
                  {"cd", intOr(duel, "cd", 0)},
                  {"seasonid", intOr(duel, "seasonid", 1)},
                  {"season_awards_list", listOr(duel, "season_awards_list")},
                  {"leaguehistory", duel.value("leaguehistory", json::object())}};
    return reply;
}

// A request with "refresh" 1 pays and moves the window on by one opponent; any other request shows
// the current window for free. The offset lives in _searchOffset, not in the record.
DevReply GameLogic::duelSearch(const json& request) {
    json& duel = _record["pvp"];
    json& status = _record["status"];
    const int cost = intOr(duel, "searchcost", 0);
    const json opponents = listOr(_record, "opponents");
    if (intOr(request, "refresh", 0) == 1) {
        const int gold = intOr(status, "gold", 0);
        if (gold < cost) return refused();
        status["gold"] = gold - cost;
        // Wraps at the end of the list: with 5 opponents, offset 4 becomes 0. The check for an
        // empty list prevents a modulo by zero.
        if (!opponents.empty()) _searchOffset = (_searchOffset + 1) % static_cast<int>(opponents.size());
    }
    json list = json::array();
    // With 5 opponents and offset 4 this shows 4, 0 and 1. The minimum keeps a list of two from
    // showing an opponent twice, and the modulo keeps the index valid if the list has shrunk since
    // the last refresh.
    for (std::size_t i = 0; i < std::min(kShown, opponents.size()); ++i)
        list.push_back(rankingEntry(opponents[(static_cast<std::size_t>(_searchOffset) + i) % opponents.size()]));
    DevReply reply;
    reply.body = {{"list", list},
                  {"searchcost", cost},
                  {"cup", intOr(duel, "cup", 0)},
                  {"gold", intOr(status, "gold", 0)},
                  {"curtimes", intOr(duel, "curtimes", 0)}};
    return reply;
}

// Answers with the first matching opponent's whole entry, its team not cut as in rankingEntry.
// Without otherServer the user id alone decides.
DevReply GameLogic::duelPlayerInfo(const json& request, bool otherServer) {
    const int user = intOr(request, "userid", 0);
    for (const json& opponent : listOr(_record, "opponents")) {
        if (intOr(opponent, "userid", 0) != user) continue;
        // The two fallbacks differ on purpose of the comparison: an opponent without a server id
        // does not match a request that lacks one too.
        if (otherServer && intOr(opponent, "serverid", -1) != intOr(request, "serverid", -2)) continue;
        DevReply reply;
        reply.body = opponent;
        return reply;
    }
    return refused();
}

// Sets the attempts to the maximum instead of adding to them: 2 left with "maxtimes" 5 gives 5.
// With 120 diamonds and a price of 50, 70 remain.
DevReply GameLogic::duelResetTimes() {
    json& duel = _record["pvp"];
    json& status = _record["status"];
    const int price = intOr(duel, "resetprice", 50);
    const int diamonds = intOr(status, "jewel", 0);
    if (diamonds < price) return refused();
    status["jewel"] = diamonds - price;
    // vipExchangeInfo reports this count as "curtimes" for the duel purchase.
    duel["resetuses"] = intOr(duel, "resetuses", 0) + 1;
    duel["curtimes"] = intOr(duel, "maxtimes", 5);
    DevReply reply;
    reply.body = {{"jewel", status["jewel"]}};
    return reply;
}

DevReply GameLogic::vipExchangeInfo(const json& request) {
    const json& duel = _record["pvp"];
    const int prop = intOr(request, "type", -1);
    // The other purchases keep their uses under "exchange" once scripted.
    if (prop != kDuelPropID && hasVipPropLocked(prop)) return vipPropInfoLocked(prop);
    // A type that is neither the duel purchase nor scripted gets zero uses and the duel's reset
    // price.
    const bool attempts = prop == kDuelPropID;
    DevReply reply;
    reply.body = {{"curtimes", attempts ? intOr(duel, "resetuses", 0) : 0}, {"jewel", intOr(duel, "resetprice", 50)}};
    return reply;
}

// The friend list takes opponents with a "serverid" and leaves the player out; the league list
// takes those of the player's "pvpgroup"; the top list takes every opponent. A missing group
// counts as -1 on both sides, so two missing groups match.
DevReply GameLogic::leagueRanking(uint32_t id) {
    const json& duel = _record["pvp"];
    const json& status = _record["status"];
    json players = json::array();
    for (const json& opponent : listOr(_record, "opponents")) {
        const bool friendRow = opponent.contains("serverid");
        if (id == kLeagueFriendList && !friendRow) continue;
        if (id == kLeagueList && intOr(opponent, "pvpgroup", -1) != intOr(duel, "pvpgroup", -1)) continue;
        players.push_back(rankingEntry(opponent));
    }
    if (id != kLeagueFriendList) {
        json self = {{"userid", intOr(_record.value("account", json::object()), "userid", 0)},
                     {"nickname", status.value("nickname", "")},
                     {"pvpgroup", intOr(duel, "pvpgroup", -1)},
                     {"cup", intOr(duel, "cup", 0)},
                     {"petpartdesc", json::array()}};
        players.push_back(self);
    }
    // Highest cup first. The sort is stable and the player was added last, so on equal cups the
    // player ranks behind the opponents: 300, 500 and an own 300 become 500, 300, own 300.
    std::stable_sort(players.begin(), players.end(),
                     [](const json& a, const json& b) { return intOr(a, "cup", 0) > intOr(b, "cup", 0); });
    DevReply reply;
    reply.body = {{"list", players}};
    return reply;
}

// Without "isattack" in the request the "defend" list is sent.
DevReply GameLogic::duelRecord(const json& request) {
    const json records = _record.value("records", json::object());
    const bool attack = request.value("isattack", false);
    DevReply reply;
    reply.body = {{"cup", intOr(_record["pvp"], "cup", 0)},
                  {"list", records.is_object() ? listOr(records, attack ? "attack" : "defend") : json::array()}};
    return reply;
}

// An attempt is taken only once the opponent is found, so an unknown user id leaves "curtimes"
// alone. The cups stay unchanged here; "losecup" is just reported.
DevReply GameLogic::enterDuel(const json& request) {
    json& duel = _record["pvp"];
    const int times = intOr(duel, "curtimes", 0);
    if (times < 1) return refused();
    const int user = intOr(request, "userid", 0);
    for (const json& opponent : listOr(_record, "opponents")) {
        if (intOr(opponent, "userid", 0) != user) continue;
        duel["curtimes"] = times - 1;
        DevReply reply;
        // The duel's fighters: desc fields 0 to 15, then the leader flag.
        json fighters = json::array();
        for (const json& entry : listOr(opponent, "petlist")) {
            if (!entry.is_array() || entry.size() <= kAnimalDescLength) {
                fighters.push_back(entry);
                continue;
            }
            // Copies fields 0 to 15 and then appends field 17, so field 16 is dropped and an
            // 18-field row becomes 17 long. Rows of 17 fields or fewer have no flag to move and
            // pass unchanged above.
            json fighter(entry.begin(), entry.begin() + (kAnimalDescLength - 1));
            fighter.push_back(entry[kAnimalDescLength]);
            fighters.push_back(fighter);
        }
        reply.body = {{"curtimes", times - 1}, {"losecup", intOr(duel, "losecup", 10)}, {"petlist", fighters}};
        return reply;
    }
    return refused();
}

}  // namespace devserver
