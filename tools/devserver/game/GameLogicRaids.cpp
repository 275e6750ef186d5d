// The mode screens' side of the local game server: sweeps and elite
// refills, the material and event list, the rift (its state, reset and
// fight start) and the start of a challenge (MSG_ENTER_STAGE of type 5, which
// the stage start hands here), all from the record:
//   "raidrun":      object  optional; the keys of every sweep run (default:
//                           no goods, no gold, experience or feat)
//   "raidcost":     int     energy per run (default 6)
//   "sweepprice":   int     diamonds per missing sweep card (default 10)
//   "eliteresets":  object  stage key (text) -> attempts after a refill
//                           (default 3); "eliteresetprice": int (30)
//   "materialstages": object  "list", "remark" (5013) and "stageid", "cd",
//                           "challengetimes" (5014); defaults: three
//                           attempts of each kind, no event
//   "riftinfo":     object  the MSG_RIFT_INFO reply; a reset (while
//                           "reset" is above 0) takes one, goes back to
//                           stage 0, heals the opponent and the record's
//                           "rift" pairs to 100
//   "riftloot":     list    the "riftloot" of MSG_ENTER_RIFT
//   "challengeloot": object "normallist", "bounslist", "bosslist" of a
//                           challenge start (MSG_ENTER_STAGE type 5)
//   "raiderrno", "resettimeserrno", "materiallisterrno", "materialstateerrno",
//   "riftinfoerrno", "riftreseterrno", "enterrifterrno",
//   "challengeentererrno": int optional; that request answers this errno

#include <algorithm>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

enum : uint32_t {
    kEnterStage = 5002,
    kMaterialStageList = 5013,
    kMaterialStageState = 5014,
    kRiftInfo = 5015,
    kRiftReset = 5017,
    kEnterRift = 5018,
    kRaid = 5021,
    kResetChallengeTimes = 5023,
};

constexpr int kChallengeType = 5;
constexpr int kFullHp = 100;
// Where a rift opponent row keeps its remaining hit points.
constexpr std::size_t kRiftHpPlace = 18;

int intOr(const json& object, const char* key, int fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<int>() : fallback;
}

json objectOr(const json& object, const char* key) {
    if (!object.is_object()) return json::object();
    auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : json::object();
}

}  // namespace

void GameLogic::installRaidHandlers() {
    auto handle = [this](uint32_t id, DevReply (GameLogic::*method)(const json&)) {
        _server.on(id, [this, method](const json& request, DevSession&) { return (this->*method)(request); });
    };
    handle(kRaid, &GameLogic::raid);
    handle(kResetChallengeTimes, &GameLogic::resetChallengeTimes);
    handle(kMaterialStageList, &GameLogic::materialStageList);
    handle(kMaterialStageState, &GameLogic::materialStageState);
    handle(kRiftInfo, &GameLogic::riftInfo);
    handle(kRiftReset, &GameLogic::riftReset);
    handle(kEnterRift, &GameLogic::enterRift);
}

std::vector<std::pair<uint32_t, json>> GameLogic::modeRequests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _modeRequests;
}

DevReply GameLogic::modeErrnoLocked(uint32_t id, const json& request, const char* key) {
    _modeRequests.emplace_back(id, request.is_object() ? request : json::object());
    DevReply reply;
    reply.body = nullptr;
    if (const int scripted = scriptedErrnoLocked(key)) reply.body = {{"errno", scripted}};
    return reply;
}

DevReply GameLogic::raid(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply = modeErrnoLocked(kRaid, request, "raiderrno");
    if (!reply.body.is_null()) return reply;
    const int runs = std::max(0, intOr(request, "raid", 0));
    json& status = _record["status"];
    const int cards = intOr(status, "raidcard", 0);
    const int missing = std::max(0, runs - cards);
    status["raidcard"] = cards - (runs - missing);
    status["jewel"] = intOr(status, "jewel", 0) - missing * intOr(_record, "sweepprice", 10);
    const int cost = intOr(_record, "raidcost", 6);
    const json scripted = objectOr(_record, "raidrun");
    json list = json::array();
    int energy = intOr(status, "energy", 0);
    for (int i = 0; i < runs; ++i) {
        energy = std::max(0, energy - cost);
        json run = {{"list", json::array()},
                    {"battlegold", 0},
                    {"stagegold", 0},
                    {"exp", 0},
                    {"feat", 0},
                    {"energy", energy},
                    {"energytime", intOr(status, "energytime", 0)}};
        run.update(scripted);
        run["energy"] = energy;
        status["gold"] = intOr(status, "gold", 0) + intOr(run, "battlegold", 0) + intOr(run, "stagegold", 0);
        status["exp"] = intOr(status, "exp", 0) + intOr(run, "exp", 0);
        list.push_back(run);
    }
    status["energy"] = energy;
    reply.body = {{"jewel", status["jewel"]}, {"raidcard", status["raidcard"]}, {"raidlist", list}};
    return reply;
}

DevReply GameLogic::resetChallengeTimes(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply = modeErrnoLocked(kResetChallengeTimes, request, "resettimeserrno");
    if (!reply.body.is_null()) return reply;
    json& status = _record["status"];
    status["jewel"] = intOr(status, "jewel", 0) - intOr(_record, "eliteresetprice", 30);
    const json resets = objectOr(_record, "eliteresets");
    const int attempts = intOr(resets, std::to_string(intOr(request, "stageid", 0)).c_str(), 3);
    reply.body = {{"challengetimes", attempts}, {"jewel", status["jewel"]}};
    return reply;
}

DevReply GameLogic::materialStageList(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply = modeErrnoLocked(kMaterialStageList, request, "materiallisterrno");
    if (!reply.body.is_null()) return reply;
    const json stages = objectOr(_record, "materialstages");
    reply.body = {{"list", stages.value("list", json::array({3, 3, 3, 3, 3, 3}))},
                  {"remark", stages.value("remark", std::string())}};
    return reply;
}

DevReply GameLogic::materialStageState(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply = modeErrnoLocked(kMaterialStageState, request, "materialstateerrno");
    if (!reply.body.is_null()) return reply;
    const json stages = objectOr(_record, "materialstages");
    reply.body = {{"stageid", intOr(stages, "stageid", -1)},
                  {"cd", stages.value("cd", 0.0)},
                  {"challengetimes", intOr(stages, "challengetimes", 0)}};
    return reply;
}

DevReply GameLogic::riftInfo(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply = modeErrnoLocked(kRiftInfo, request, "riftinfoerrno");
    if (!reply.body.is_null()) return reply;
    reply.body = objectOr(_record, "riftinfo");
    if (!reply.body.contains("stageid")) reply.body["stageid"] = 0;
    if (!reply.body.contains("reset")) reply.body["reset"] = 0;
    return reply;
}

DevReply GameLogic::riftReset(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply = modeErrnoLocked(kRiftReset, request, "riftreseterrno");
    if (!reply.body.is_null()) return reply;
    json& info = _record["riftinfo"];
    if (!info.is_object()) info = json::object();
    const int resets = intOr(info, "reset", 0);
    if (resets > 0) {
        info["reset"] = resets - 1;
        info["stageid"] = 0;
        if (info.contains("petlist") && info["petlist"].is_array())
            for (json& row : info["petlist"])
                if (row.is_array() && row.size() > kRiftHpPlace) row[kRiftHpPlace] = kFullHp;
        if (_record.contains("rift") && _record["rift"].is_array())
            for (json& pair : _record["rift"])
                if (pair.is_array() && pair.size() > 1) pair[1] = kFullHp;
    }
    reply.body = json::object();
    return reply;
}

DevReply GameLogic::enterRift(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply = modeErrnoLocked(kEnterRift, request, "enterrifterrno");
    if (!reply.body.is_null()) return reply;
    reply.body = {{"riftloot", _record.value("riftloot", json::array())}};
    return reply;
}

DevReply GameLogic::enterChallengeStage(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply = modeErrnoLocked(kEnterStage, request, "challengeentererrno");
    if (!reply.body.is_null()) return reply;
    const json loot = objectOr(_record, "challengeloot");
    const json status = objectOr(_record, "status");
    reply.body = {{"normallist", loot.value("normallist", json::array())},
                  {"bounslist", loot.value("bounslist", json::array())},
                  {"bosslist", loot.value("bosslist", json::array())},
                  {"energy", intOr(status, "energy", 0)},
                  {"energytime", intOr(status, "energytime", 0)}};
    return reply;
}

}  // namespace devserver
