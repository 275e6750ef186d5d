// The tutorial's side of the local game server: the pages' checkpoints are
// taken and kept, and never answered; the skip ends every branch; the
// feature dialogs' steps advance; the tutorial battle is entered for free.

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

// Message numbers for the two handlers registered in installTutorialHandlers().
enum : uint32_t { kSkipTutorial = 2010, kTutorialPoint = 5024 };

// Least length of "tutoriallist": index 0 is the main branch, and 1 to 11 are side branches.
constexpr int kBranches = 12;
// The sample data's "MAX_TEACH_STEP" and "MAX_BRANCH_n_TEACH_STEP".
constexpr int kMainMaxStep = 4;
constexpr int kSideMaxStep = 1;
// Least length of "tutorialsteplist", with one counter per feature type, so types 0 to 6 have a
// slot from the first step on.
constexpr int kFeatureSteps = 7;

// Lenient read: a non-object, a missing key or a value that is not an integer (a string or 3.5,
// say) all give 0, so a sparse fixture does not throw.
int intIn(const json& object, const char* key) {
    if (!object.is_object()) return 0;
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

void GameLogic::installTutorialHandlers() {
    _server.on(kTutorialPoint, [this](const json& request, DevSession&) {
        std::lock_guard<std::mutex> lock(_mutex);
        auto it = request.is_object() ? request.find("point") : request.end();
        // A request without an integer "point" is kept as -1 rather than dropped, so the list
        // holds one entry per message, in order of arrival.
        _tutorialPoints.push_back(request.is_object() && it != request.end() && it->is_number_integer() ? it->get<int>()
                                                                                                        : -1);
        DevReply reply;
        reply.answer = false;
        return reply;
    });
    // No lock is taken here because skipTutorial() takes _mutex itself, and a std::mutex must not
    // be locked twice by one thread.
    _server.on(kSkipTutorial, [this](const json& request, DevSession&) { return skipTutorial(request); });
}

DevReply GameLogic::skipTutorial(const json&) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    // A scripted error returns before the record is touched, so the branches keep their steps.
    if (const int scripted = scriptedErrnoLocked("skiptutorialerrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    const json maxima = _record.value("tutorialmaxsteps", json());
    // A reference into _record: the changes below are the player's saved state, not a copy. A
    // missing "status" or list is created on the way.
    json& steps = _record["status"]["tutoriallist"];
    if (!steps.is_array()) steps = json::array();
    while (steps.size() < static_cast<std::size_t>(kBranches)) steps.push_back(0);
    // With no "tutorialmaxsteps" in the record the result is 4 followed by eleven 1s. An integer
    // at the same index there overrides the default: [6, 2] gives 6, 2 and then ten 1s. A stored
    // list longer than twelve is filled to its end as well.
    for (std::size_t branch = 0; branch < steps.size(); ++branch) {
        int last = branch == 0 ? kMainMaxStep : kSideMaxStep;
        if (maxima.is_array() && branch < maxima.size() && maxima[branch].is_number_integer())
            last = maxima[branch].get<int>();
        steps[branch] = last;
    }
    reply.body = {{"tutoriallist", steps}};
    return reply;
}

// The caller holds _mutex (the step handler's).
DevReply GameLogic::featureTutorialStepLocked(int type) {
    json& steps = _record["status"]["tutorialsteplist"];
    if (!steps.is_array()) steps = json::array();
    while (steps.size() < static_cast<std::size_t>(kFeatureSteps)) steps.push_back(0);
    // The type is the index itself, so it must not be negative. A type of 7 or more makes the json
    // array grow with nulls, and a null counts as 0 below.
    json& step = steps[static_cast<std::size_t>(type)];
    // Stores and answers the new count: 0 or a non-integer becomes 1, and 1 becomes 2. There is no
    // upper bound.
    step = (step.is_number_integer() ? step.get<int>() : 0) + 1;
    DevReply reply;
    reply.body = {{"tutorialstep", step}};
    return reply;
}

DevReply GameLogic::enterTutorialStage(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Recorded before the scripted error is looked up, so a refused entry is listed too.
    _enteredStages.push_back(request.is_object() ? request : json::object());
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("enterstageerrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    // The three lists are present in each successful reply, empty unless the fixture fills them.
    json loot = {{"normallist", json::array()}, {"bounslist", json::array()}, {"bosslist", json::array()}};
    const json scripted = _record.value("tutorialloot", json::object());
    // The merge is by whole key: a scripted "bosslist" replaces the empty one, and the other two
    // stay as they are.
    if (scripted.is_object()) loot.update(scripted);
    const json& status = _record["status"];
    reply.body = loot;
    // Set after the loot, so the player's own values win over keys of the same name in it. Energy
    // is read and not lowered.
    reply.body["energy"] = intIn(status, "energy");
    reply.body["energytime"] = intIn(status, "energytime");
    return reply;
}

// Returns a copy made under the lock, so the caller can walk it while handlers go on appending.
std::vector<int> GameLogic::tutorialPoints() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _tutorialPoints;
}

}  // namespace devserver
