// The social tab's side of the local game server: the server time (1006),
// gift codes (3014), the games-service link (2017), the Facebook bind and
// friend upload (2014, 2015), the friend-assist statistics (3015) and the
// assist reward (3016). Every request is kept for the tests.
//
// Record keys (all optional):
//   "servertime": text        1006 answers it (else the UTC clock's time)
//   "redeemcodes": {"<code>": "unused" | "used"}  an unused code answers 0
//                             and becomes used, a used one 1, others 2
//   "googleplaytaken": [id]   2017 of such an id answers 314; a link is
//                             kept as "googleplay"
//   "facebooktaken": [id]     2014 of such an id answers 312; a bind writes
//                             "status"."facebook" and "facebookname"
//   "assist": the 3015 reply ("helpmegamelist", "helphimgamelist",
//             "helpmefblist", "helphimfblist", "rewardtime", "fbrewardtime")
//   "assistenergy": int       what one assist reward credits (5)
// 3016 credits the energy once per friend (user id and server id) found in
// "helpmegamelist" or "helpmefblist" and not rewarded yet, marks the entry
// and answers "curenergy"; anything else answers kAssistRefused.

#include <ctime>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

enum : uint32_t {
    kServerTime = 1006,
    kBindFacebook = 2014,
    kRefreshFacebookFriends = 2015,
    kBindGooglePlay = 2017,
    kRedeem = 3014,
    kAssistInfo = 3015,
    kAssistReward = 3016,
};

constexpr int kGooglePlayUsed = 314;
constexpr int kFacebookBoundElsewhere = 312;
constexpr int kDefaultAssistEnergy = 5;

std::string textIn(const json& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int intIn(const json& object, const char* key, int fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

bool listed(const json& list, const std::string& value) {
    if (!list.is_array()) return false;
    for (const json& entry : list)
        if (entry.is_string() && entry.get<std::string>() == value) return true;
    return false;
}

std::string clockTime() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &utc);
    return text;
}

}  // namespace

void GameLogic::installSocialHandlers() {
    auto handle = [this](uint32_t id, DevReply (GameLogic::*method)(const json&)) {
        _server.on(id, [this, id, method](const json& request, DevSession&) {
            {
                std::lock_guard<std::mutex> lock(_mutex);
                _socialRequests.push_back({{"id", id}, {"body", request}});
            }
            return (this->*method)(request);
        });
    };
    handle(kServerTime, &GameLogic::serverTime);
    handle(kRedeem, &GameLogic::redeemCode);
    handle(kBindGooglePlay, &GameLogic::bindGooglePlay);
    handle(kBindFacebook, &GameLogic::bindFacebook);
    handle(kRefreshFacebookFriends, &GameLogic::refreshFacebookFriends);
    handle(kAssistInfo, &GameLogic::assistInfo);
    handle(kAssistReward, &GameLogic::assistReward);
}

DevReply GameLogic::serverTime(const json&) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const std::string scripted = textIn(_record, "servertime");
    reply.body = {{"time", scripted.empty() ? clockTime() : scripted}};
    return reply;
}

DevReply GameLogic::redeemCode(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const std::string code = textIn(request, "redeem");
    json& codes = _record["redeemcodes"];
    if (!codes.is_object()) codes = json::object();
    auto it = code.empty() ? codes.end() : codes.find(code);
    if (it == codes.end() || !it->is_string()) {
        reply.body = {{"result", 2}};
    } else if (it->get<std::string>() == "unused") {
        *it = "used";
        reply.body = {{"result", 0}};
    } else {
        reply.body = {{"result", 1}};
    }
    return reply;
}

DevReply GameLogic::bindGooglePlay(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const std::string id = textIn(request, "googleplay");
    if (id.empty() || listed(_record.value("googleplaytaken", json::array()), id)) {
        reply.body = {{"errno", kGooglePlayUsed}};
        return reply;
    }
    _record["googleplay"] = id;
    return reply;
}

DevReply GameLogic::bindFacebook(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const std::string id = textIn(request, "facebook");
    if (id.empty() || listed(_record.value("facebooktaken", json::array()), id)) {
        reply.body = {{"errno", kFacebookBoundElsewhere}};
        return reply;
    }
    _record["status"]["facebook"] = id;
    _record["status"]["facebookname"] = textIn(request, "facebookname");
    return reply;
}

DevReply GameLogic::refreshFacebookFriends(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    auto it = request.is_object() ? request.find("facebooks") : request.end();
    _record["facebookfriendids"] = it != request.end() && it->is_array() ? *it : json::array();
    return reply;
}

DevReply GameLogic::assistInfo(const json&) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const json assist = _record.value("assist", json::object());
    reply.body = assist.is_object() ? assist : json::object();
    return reply;
}

DevReply GameLogic::assistReward(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const int userId = intIn(request, "userid", -1);
    const int serverId = intIn(request, "serverid", -1);
    json& assist = _record["assist"];
    if (!assist.is_object()) assist = json::object();
    json* entry = nullptr;
    for (const char* list : {"helpmegamelist", "helpmefblist"}) {
        json& rows = assist[list];
        if (!rows.is_array()) continue;
        const bool facebook = std::string(list) == "helpmefblist";
        for (json& row : rows)
            if (intIn(row, "userid", -2) == userId && (!facebook || intIn(row, "serverid", -2) == serverId) && !entry)
                entry = &row;
    }
    if (!entry || entry->value("isrewarded", false)) {
        reply.body = {{"errno", kAssistRefused}};
        return reply;
    }
    (*entry)["isrewarded"] = true;
    json& status = _record["status"];
    const int energy = intIn(status, "energy", 0) + intIn(_record, "assistenergy", kDefaultAssistEnergy);
    status["energy"] = energy;
    reply.body = {{"curenergy", energy}};
    return reply;
}

std::vector<nlohmann::json> GameLogic::socialRequests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _socialRequests;
}

}  // namespace devserver
