// The mode results of the local game server: the challenge form of the
// stage result (type 5), which advances the record's challenge progress,
// and the rift result, which keeps both teams' hit points in the record.

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

enum : uint32_t {
    kRiftResult = 5019,
};

int intOr(const json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

json listOr(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_array() ? *it : json::array();
}

// Credits a reply's gold, experience and feat to the status and takes its
// energy.
void creditStatus(json& status, const json& reply) {
    status["gold"] = intOr(status, "gold", 0) + intOr(reply, "battlegold", 0) + intOr(reply, "stagegold", 0);
    status["exp"] = intOr(status, "exp", 0) + intOr(reply, "exp", 0);
    status["feat"] = intOr(status, "feat", 0) + intOr(reply, "feat", 0);
    if (reply.contains("energy")) status["energy"] = intOr(reply, "energy", 0);
    if (reply.contains("energytime")) status["energytime"] = intOr(reply, "energytime", 0);
}

}  // namespace

void GameLogic::installModeHandlers() {
    _server.on(kRiftResult, [this](const json& request, DevSession&) { return riftResult(request); });
}

DevReply GameLogic::challengeResultLocked(const json& body) {
    json& status = _record["status"];
    const int stageID = intOr(body, "stageid", -1);
    const int stage = stageID / 100;
    const int reached = stageID % 100 + 1;
    // The won level's stage moves on to the next level, flagged as new.
    json& schedule = status["challengeschedule"];
    if (!schedule.is_array()) schedule = json::array();
    json state = json::array({stage, reached, 1});
    bool found = false;
    for (json& entry : schedule) {
        if (entry.is_array() && entry.size() >= 3 && entry[0].is_number_integer() && entry[0].get<int>() == stage) {
            entry = state;
            found = true;
        }
    }
    if (!found) schedule.push_back(state);

    json result = {{"list", json::array()},
                   {"battlegold", intOr(body, "battlegold", 0)},
                   {"stagegold", 0},
                   {"exp", 0},
                   {"feat", 0},
                   {"energy", intOr(status, "energy", 0)},
                   {"energytime", intOr(status, "energytime", 0)},
                   {"challengestate", state}};
    const json scripted = _record.value("challengeresult", json::object());
    if (scripted.is_object()) result.update(scripted);
    creditStatus(status, result);
    DevReply reply;
    reply.body = result;
    return reply;
}

DevReply GameLogic::riftResult(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    const json body = request.is_object() ? request : json::object();
    _riftResults.push_back(body);
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("riftresulterrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    // The own team's hit points, as MSG_RIFT_TEAM_INFO gives them next.
    json pairs = json::array();
    for (const json& entry : listOr(body, "mypetlist"))
        if (entry.is_array() && entry.size() >= 2 && entry[0].is_number_integer() && entry[0].get<int>() >= 0)
            pairs.push_back(entry);
    _record["rift"] = pairs;
    // The opponent keeps its hit points by rift id for the next fight.
    json& info = _record["riftinfo"];
    if (!info.is_object()) info = json::object();
    const json enemies = listOr(body, "enemypetlist");
    json& team = info["petlist"];
    if (team.is_array()) {
        for (std::size_t i = 0; i < team.size() && i < enemies.size(); ++i)
            if (team[i].is_array() && team[i].size() >= 19 && enemies[i].is_number_integer()) team[i][18] = enemies[i];
    }
    if (intOr(body, "iswin", 0) != 1) return reply;

    json result = {{"list", json::array()}, {"stagegold", 0}};
    const json scripted = _record.value("riftresult", json::object());
    if (scripted.is_object()) result.update(scripted);
    creditStatus(_record["status"], json{{"stagegold", intOr(result, "stagegold", 0)}});
    // The next opponent: the scripted one when given, else the same team at
    // full hit points; a won fight moves the rift on one stage.
    info["stageid"] = intOr(info, "stageid", 0) + 1;
    const json next = _record.value("riftnext", json());
    if (next.is_object()) {
        for (auto it = next.begin(); it != next.end(); ++it) info[it.key()] = it.value();
    } else if (team.is_array()) {
        for (json& row : team)
            if (row.is_array() && row.size() >= 19) row[18] = 100;
    }
    reply.body = result;
    return reply;
}

std::vector<json> GameLogic::riftResults() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _riftResults;
}

}  // namespace devserver
