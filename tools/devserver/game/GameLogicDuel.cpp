// The duel's result side of the local game server: MSG_DUEL_RESULT against
// an opponent of the record ("opponents"), with the cup change and the
// league rise it gives to the player's PvP state ("pvp"). The daily-quest counter upload that follows it is the result
// side's (GameLogicResults.cpp).

#include <algorithm>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

constexpr uint32_t kDuelResult = 7006;
constexpr int kDefaultCupChange = 10;
constexpr int kLeagueCount = 5;

int intOr(const json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

// The league of a cup count: the last threshold it reaches.
int leagueOf(const json& thresholds, int cups) {
    int group = -1;
    for (std::size_t g = 0; g < thresholds.size() && g < static_cast<std::size_t>(kLeagueCount); ++g)
        if (thresholds[g].is_number_integer() && cups >= thresholds[g].get<int>()) group = static_cast<int>(g);
    return group;
}

}  // namespace

void GameLogic::installDuelHandlers() {
    _server.on(kDuelResult, [this](const json& request, DevSession&) { return duelResult(request); });
}

DevReply GameLogic::duelResult(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    const json body = request.is_object() ? request : json::object();
    _duelResults.push_back(body);
    DevReply reply;
    if (const int scripted = scriptedErrnoLocked("duelresulterrno")) {
        reply.body = {{"errno", scripted}};
        return reply;
    }
    json& duel = _record["pvp"];
    if (!duel.is_object()) duel = json::object();
    const auto win = body.find("iswin");
    const auto user = body.find("userid");
    json opponent;
    const json opponents = _record.value("opponents", json::array());
    if (user != body.end() && user->is_number_integer() && opponents.is_array()) {
        for (const json& entry : opponents)
            if (entry.is_object() && intOr(entry, "userid", -1) == user->get<int>()) opponent = entry;
    }
    // The win flag is a JSON boolean; anything else, like an unknown
    // opponent, is refused.
    if (win == body.end() || !win->is_boolean() || !opponent.is_object()) {
        reply.body = {{"errno", kDuelRefused}};
        return reply;
    }
    const int oldCup = intOr(duel, "cup", 0);
    // A loss takes what the duel's start announced.
    int addCup = win->get<bool>() ? intOr(opponent, "wincup", intOr(duel, "wincup", kDefaultCupChange))
                                  : -intOr(duel, "losecup", kDefaultCupChange);
    if (oldCup + addCup < 0) addCup = -oldCup;
    const int oldGroup = intOr(duel, "pvpgroup", -1);
    const json thresholds = duel.value("groupcups", json::array());
    const int newGroup = leagueOf(thresholds, oldCup + addCup);
    // Placed players rise only; the season's end places the others.
    const int rise = oldGroup >= 0 && newGroup > oldGroup ? newGroup : -1;
    json result = {{"rise", rise}, {"oldcup", oldCup}, {"addcup", addCup}};
    const json scripted = _record.value("duelresult", json::object());
    if (scripted.is_object()) result.update(scripted);
    // The record keeps what the reply says.
    duel["cup"] = std::max(0, oldCup + intOr(result, "addcup", 0));
    if (intOr(result, "rise", -1) >= 0) duel["pvpgroup"] = intOr(result, "rise", -1);
    reply.body = result;
    return reply;
}

std::vector<json> GameLogic::duelResults() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _duelResults;
}

}  // namespace devserver
