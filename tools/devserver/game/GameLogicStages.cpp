// The stage road of the local game server: the feature tutorial steps of
// the battle hub and the level pad, the elite attempts left, and the
// assisting-friend candidates.

#include <algorithm>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

enum : uint32_t {
    kTutorialStep = 2016,
    kPartnerList = 5003,
    kChallengeTimes = 5022,
};

// Feature branches of "tutorialsteplist" the step message advances.
constexpr int kLastFeatureDialogType = 4;
constexpr int kExploreStepType = 6;
constexpr int kExploreStepIndex = 6;
// Slot 6 is the highest one used here, so the list needs seven entries.
constexpr int kFeatureSteps = 7;
constexpr int kDefaultEliteAttempts = 3;

// An absent key or a value that is not an integer gives the fallback. No object check is needed,
// because find on a JSON value that is not an object returns end().
int intIn(const json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

}  // namespace

// The handlers are called without the lock, since each method takes _mutex itself.
void GameLogic::installStageHandlers() {
    auto handle = [this](uint32_t id, DevReply (GameLogic::*method)(const json&)) {
        _server.on(id, [this, method](const json& request, DevSession&) { return (this->*method)(request); });
    };
    handle(kTutorialStep, &GameLogic::tutorialStep);
    handle(kChallengeTimes, &GameLogic::challengeTimes);
    handle(kPartnerList, &GameLogic::partnerList);
}

// The type picks one of three paths: 0 to 4 goes to featureTutorialStepLocked, 6 counts up the
// explore slot, and the rest, including a missing type read as -1, follows the record's script.
DevReply GameLogic::tutorialStep(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    const json body = request.is_object() ? request : json::object();
    DevReply reply;
    // A nonzero scripted errno ends the request before the status is touched; 0 lets it go on.
    if (const int scripted = scriptedErrnoLocked("tutorialsteperrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    json& status = _record["status"];
    const int type = intIn(body, "tutorialsteptype", -1);
    // This runs while _mutex is held, so the called method must not lock it again.
    if (type >= 0 && type <= kLastFeatureDialogType) return featureTutorialStepLocked(type);
    if (type == kExploreStepType) {
        json& steps = status["tutorialsteplist"];
        if (!steps.is_array()) steps = json::array();
        while (steps.size() < static_cast<std::size_t>(kFeatureSteps)) steps.push_back(0);
        json& explore = steps[kExploreStepIndex];
        // The first step on a missing list pads it to seven zeros, raises slot 6 to 1 and answers
        // 1; the next one answers 2. A slot that holds no integer counts as 0.
        explore = (explore.is_number_integer() ? explore.get<int>() : 0) + 1;
        reply.body = {{"tutorialstep", explore}};
        return reply;
    }
    // The level pad's branch moves only as the record scripts it:
    // "tutorialsteparray" [branch, step].
    const json scripted = _record.value("tutorialsteparray", json());
    // Only a pair of integers moves a branch. Without one the status list stays as it is and the
    // reply is an empty object.
    if (scripted.is_array() && scripted.size() == 2 && scripted[0].is_number_integer() &&
        scripted[1].is_number_integer()) {
        json& branches = status["tutoriallist"];
        if (!branches.is_array()) branches = json::array();
        // The clamp has to come before the conversion: a negative branch would turn into a huge
        // size_t and the padding loop would fill memory. With [2, 5] and an empty list,
        // "tutoriallist" becomes [0, 0, 5]. The reply carries the pair as scripted, not the
        // clamped branch.
        const std::size_t branch = static_cast<std::size_t>(std::max(0, scripted[0].get<int>()));
        while (branches.size() <= branch) branches.push_back(0);
        branches[branch] = scripted[1];
        reply.body = {{"tutorialsteparray", scripted}};
    } else {
        reply.body = json::object();
    }
    return reply;
}

// Answers one number per requested key, in request order, so the client can match them by
// position. With "challengetimes" {"101": 1} and no default in the record, a request for [101,
// 102] gets [1, 3].
DevReply GameLogic::challengeTimes(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("challengetimeserrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    // "challengetimes": {"<stage key>": attempts}; unknown keys have the default.
    const json known = _record.value("challengetimes", json::object());
    // The record may replace the built-in default of 3 for all keys it does not list.
    const int fallback = intIn(_record, "challengetimesdefault", kDefaultEliteAttempts);
    json times = json::array();
    const json keys = request.is_object() ? request.value("stageidlist", json::array()) : json::array();
    if (keys.is_array()) {
        for (const json& key : keys) {
            // JSON object keys are text, so the integer is turned into its decimal form for the
            // lookup. A key of another type still adds an entry, which keeps the positions
            // aligned.
            const std::string name = key.is_number_integer() ? std::to_string(key.get<int>()) : std::string();
            times.push_back(known.is_object() ? intIn(known, name.c_str(), fallback) : fallback);
        }
    }
    reply.body = {{"challengetimes", times}};
    return reply;
}

DevReply GameLogic::partnerList(const json&) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("partnerlisterrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    const json partners = _record.value("partners", json::array());
    // A "partners" value that is not an array is answered as an empty list, so "list" is an array
    // in every successful reply.
    reply.body = {{"list", partners.is_array() ? partners : json::array()}};
    return reply;
}

}  // namespace devserver
