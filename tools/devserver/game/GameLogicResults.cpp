// The battle's result side of the local game server: the stage result with
// its rewards, the next unlocked stage, the stars and the credit to the
// record, the daily-quest counter upload and the friend
// request of the result's prompt.

#include <algorithm>
#include <string>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

// Requests bound to their methods in installResultHandlers.
enum : uint32_t {
    kAddFriend = 3002,
    kStageResult = 5010,
    kQuestBattleUpload = 8003,
};

// The request "type" that stageResult hands on to challengeResultLocked.
constexpr int kChallengeType = 5;

// Accepts integers alone; a floating-point value gives the fallback, unlike the helper of the same
// name in GameLogicRaids.cpp.
int intOr(const json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

}  // namespace

void GameLogic::installResultHandlers() {
    // The inner lambda copies the method pointer, so the handlers keep working after this local
    // helper is gone.
    auto handle = [this](uint32_t id, DevReply (GameLogic::*method)(const json&)) {
        _server.on(id, [this, method](const json& request, DevSession&) { return (this->*method)(request); });
    };
    handle(kStageResult, &GameLogic::stageResult);
    handle(kQuestBattleUpload, &GameLogic::questUpload);
    handle(kAddFriend, &GameLogic::addFriend);
}

// Zero stands for no scripted error, so a record value of 0 lets the request proceed. The caller
// must hold _mutex.
int GameLogic::scriptedErrnoLocked(const std::string& key) const {
    auto it = _record.find(key);
    return it != _record.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// The steps build on each other: defaults, "stagerewards", the unlocked stage, the "stageresult"
// override, then the credit. Crediting last makes the record agree with the reply that is sent.
DevReply GameLogic::stageResult(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    const json body = request.is_object() ? request : json::object();
    // Logged ahead of the scripted error, so stageResults lists failed requests too.
    _stageResults.push_back(body);
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("stageresulterrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    // Runs with the lock still held, and after the error check, so "stageresulterrno" covers
    // challenges as well.
    if (intOr(body, "type", -1) == kChallengeType) return challengeResultLocked(body);
    json& status = _record["status"];
    json result = {{"list", json::array()},
                   {"battlegold", intOr(body, "battlegold", 0)},
                   {"stagegold", 0},
                   {"facebookgold", 0},
                   {"exp", 0},
                   {"feat", 0},
                   {"energy", intOr(status, "energy", 0)},
                   {"energytime", intOr(status, "energytime", 0)}};
    // Just these four keys are taken from "stagerewards"; "stageresult" below can replace any key.
    const json rewards = _record.value("stagerewards", json::object());
    if (rewards.is_object())
        for (const char* key : {"list", "stagegold", "exp", "feat"})
            if (rewards.contains(key)) result[key] = rewards[key];
    // A win of the newest normal stage unlocks the next one.
    const int key = intOr(body, "stageid", -1);
    if (intOr(body, "type", -1) == 0 && key >= 0) {
        // Replaying an older stage sets no "stageid" and so leaves "curstage" alone. The fallback
        // -2 cannot equal a key that is at least 0.
        if (key == intOr(status, "curstage", -2)) {
            const json next = _record.value("nextstages", json::object());
            const std::string name = std::to_string(key);
            // "nextstages" handles jumps in the numbering: stage 104 leads to 201 if the record
            // maps it so, otherwise to 105.
            result["stageid"] = next.is_object() && next.contains(name) && next[name].is_number_integer()
                                    ? next[name].get<int>()
                                    : key + 1;
        }
        json& stars = status["starlist"];
        if (!stars.is_object()) stars = json::object();
        const std::string name = std::to_string(key);
        // Keeps the best rating: 3 stored stars stay 3 after a result with 2.
        stars[name] = std::max(intOr(stars, name.c_str(), 0), intOr(body, "star", 0));
    }
    const json scripted = _record.value("stageresult", json::object());
    // Replaces whole top-level keys, so a scripted "list" supplants the reward list instead of
    // extending it. A scripted "stageid" also moves "curstage" below.
    if (scripted.is_object()) result.update(scripted);
    // Gold, experience and feat are added up: 1000 gold with 200 from battle and 50 from the stage
    // gives 1250. Energy and its time are overwritten, since the result carries the new totals.
    status["gold"] = intOr(status, "gold", 0) + intOr(result, "battlegold", 0) + intOr(result, "stagegold", 0) +
                     intOr(result, "facebookgold", 0);
    status["exp"] = intOr(status, "exp", 0) + intOr(result, "exp", 0);
    status["feat"] = intOr(status, "feat", 0) + intOr(result, "feat", 0);
    status["energy"] = intOr(result, "energy", 0);
    status["energytime"] = intOr(result, "energytime", 0);
    if (result.contains("stageid")) status["curstage"] = intOr(result, "stageid", 0);
    reply.body = result;
    return reply;
}

// The upload is only logged; no counter in the record changes.
DevReply GameLogic::questUpload(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    _questUploads.push_back(request.is_object() ? request : json::object());
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("questuploaderrno")) reply.body = {{"errno", scripted}};
    return reply;
}

// Adding the same user twice leaves one entry, and a scripted error returns before the friend list
// is touched.
DevReply GameLogic::addFriend(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    const json body = request.is_object() ? request : json::object();
    _friendRequests.push_back(body);
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("addfrienderrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    const int user = intOr(body, "userid", 0);
    json& friends = _record["friends"];
    // push_back needs an array here, so a missing or wrongly typed list starts out empty.
    if (!friends.is_array()) friends = json::array();
    bool known = false;
    for (const json& entry : friends) known = known || (entry.is_object() && intOr(entry, "userid", 0) == user);
    if (!known) friends.push_back({{"userid", user}});
    return reply;
}

// Returns a copy taken under the lock, in order of arrival, challenge results included.
std::vector<json> GameLogic::stageResults() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _stageResults;
}

// Includes uploads that were answered with a scripted error.
std::vector<json> GameLogic::questUploads() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _questUploads;
}

// Holds every request received, even those for a user who was already a friend.
std::vector<json> GameLogic::friendRequests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _friendRequests;
}

}  // namespace devserver
