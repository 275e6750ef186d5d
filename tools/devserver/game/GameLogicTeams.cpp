// The team builders' side of the local game server: saving a team (5005)
// into the record's status, and entering a stage (5002): the level's loot
// pool and the energy the stage costs.

#include <algorithm>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

enum : uint32_t {
    kEnterStage = 5002,
    kSaveTeam = 5005,
};

constexpr int kDefaultStageCost = 5;
// A challenge start is the challenge side's (GameLogicRaids.cpp).
constexpr int kChallengeStageType = 5;
constexpr int kTutorialStageType = 4;

// Falls back on an absent key and on a value that is not an integer.
int intOr(const json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// Grows a status list to hold index, padding with fill.
json& slotOf(json& list, std::size_t index, const json& fill) {
    // The returned reference holds only until the list grows again, so assign through it at once.
    // Index 2 on an empty list adds three fills and returns the last.
    if (!list.is_array()) list = json::array();
    while (list.size() <= index) list.push_back(fill);
    return list[index];
}

}  // namespace

void GameLogic::installTeamHandlers() {
    auto handle = [this](uint32_t id, DevReply (GameLogic::*method)(const json&)) {
        _server.on(id, [this, method](const json& request, DevSession&) { return (this->*method)(request); });
    };
    handle(kSaveTeam, &GameLogic::saveTeam);
    handle(kEnterStage, &GameLogic::enterStage);
}

DevReply GameLogic::saveTeam(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    const json body = request.is_object() ? request : json::object();
    // Kept before the checks, so a save that is refused or ignored still shows up in savedTeams.
    _savedTeams.push_back(body);
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("saveteamerrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    const int type = intOr(body, "type", -1);
    auto members = body.find("teamlist");
    // Types 0 to 9 are accepted, which also bounds the padding in slotOf. A bad type or a missing
    // member list leaves the status alone and gets the same reply as a stored team, without an
    // errno.
    if (type < 0 || type > 9 || members == body.end() || !members->is_array()) return reply;
    json& status = _record["status"];
    // Teams and leaders share the type as their index. Saving type 2 first leaves teams 0 and 1 as
    // four -1 members, each with leader -1.
    slotOf(status["teamlist"], static_cast<std::size_t>(type), json::array({-1, -1, -1, -1})) = *members;
    // A request without a leader stores -1, replacing the one saved before.
    slotOf(status["leadlist"], static_cast<std::size_t>(type), -1) = intOr(body, "leader", -1);
    return reply;
}

// Sorts the request by type before locking: types 5 and 4 go to their own methods without _mutex
// held here, and are not added to _enteredStages by this one.
DevReply GameLogic::enterStage(const json& request) {
    const auto type = request.is_object() ? request.find("type") : request.end();
    if (type != request.end() && type->is_number_integer() && type->get<int>() == kChallengeStageType)
        return enterChallengeStage(request);
    if (type != request.end() && type->is_number_integer() && type->get<int>() == kTutorialStageType)
        return enterTutorialStage(request);
    std::lock_guard<std::mutex> lock(_mutex);
    const json body = request.is_object() ? request : json::object();
    _enteredStages.push_back(body);
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("enterstageerrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    json& status = _record["status"];
    const int cost = intOr(_record, "stagecost", kDefaultStageCost);
    // Energy stops at 0: with 3 left and a cost of 5 the stage is still entered and 0 is stored.
    const int energy = std::max(0, intOr(status, "energy", 0) - cost);
    status["energy"] = energy;
    // Default loot for a record that scripts none, so each of the three lists is present in the
    // reply.
    json loot = {{"normallist", json::array({json::array({2, 2})})},
                 {"bounslist", json::array({json::array({1, 1})})},
                 {"bosslist", json::array({json::array({0, 1})})}};
    const json scripted = _record.value("levelloot", json::object());
    // update replaces whole top-level keys: a scripted "bosslist" takes the place of the default
    // one and leaves the other two lists as they are.
    if (scripted.is_object()) loot.update(scripted);
    reply.body = loot;
    // Written after the merge, so an "energy" key in the scripted loot cannot hide the value just
    // stored in the status.
    reply.body["energy"] = energy;
    reply.body["energytime"] = intOr(status, "energytime", 0);
    return reply;
}

std::vector<json> GameLogic::savedTeams() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _savedTeams;
}

// Copies under the lock. Requests answered with a scripted errno are included.
std::vector<json> GameLogic::enteredStages() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _enteredStages;
}

}  // namespace devserver
