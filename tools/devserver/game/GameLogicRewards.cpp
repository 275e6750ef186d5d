// The daily-return side of the local game server: achievement tier claims,
// daily-quest claims, notice read marks and the login-bonus claim, each from
// and into the player record and credited to its status.
//
// Record keys read here (all optional):
//   "achievementtiers": {"<achievement id>": [{"require": int, "type": int,
//                       "goods": [...]}, ...]}  the tiers the claim walks
//   "questrewards":     {"<quest id>": {reply fields}}  what a claim gives
//                       ("gold", "jewel", "exp", "raidcard", ...)
//   "totallogin": int, "bonuslist": [calendar entries]  answered by 2007
//   "bonusclaim":       {"type": int, "goods": [...]}  today's reward

#include <string>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

enum : uint32_t {
    kReadNotice = 1008,
    kClaimLoginBonus = 2011,
    kAchievementReward = 6002,
    kQuestReward = 8001,
};

json errnoBody(int number) { return json{{"errno", number}}; }

int requestedInt(const json& request, const char* key, int fallback) {
    auto it = request.is_object() ? request.find(key) : request.end();
    return it != request.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

int elementAt(const json& list, std::size_t index) {
    return list.is_array() && index < list.size() && list[index].is_number_integer() ? list[index].get<int>() : 0;
}

// Adds to an integer of the status, a missing one counting as 0.
void addToStatus(json& status, const char* key, int amount) {
    const int now = status.contains(key) && status[key].is_number_integer() ? status[key].get<int>() : 0;
    status[key] = now + amount;
}

// The goods types the status keeps as plain counters.
void creditGoods(json& status, int type, const json& goods) {
    const int first = elementAt(goods, 0);
    switch (type) {
        case 0:
            addToStatus(status, "gold", first);
            break;
        case 2:
            addToStatus(status, "jewel", first);
            break;
        case 8:
            addToStatus(status, "feat", first);
            break;
        case 10:
            addToStatus(status, "exp", first);
            break;
        default:
            break;
    }
}

}  // namespace

void GameLogic::installRewardHandlers() {
    auto handle = [this](uint32_t id, DevReply (GameLogic::*method)(const json&)) {
        _server.on(id, [this, method](const json& request, DevSession&) { return (this->*method)(request); });
    };
    handle(kAchievementReward, &GameLogic::achievementReward);
    handle(kQuestReward, &GameLogic::questReward);
    handle(kReadNotice, &GameLogic::readNotice);
    handle(kClaimLoginBonus, &GameLogic::claimLoginBonus);
}

DevReply GameLogic::achievementReward(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const int id = requestedInt(request, "id", -1);
    json& achievements = _record["achievements"];
    if (!achievements.is_object()) achievements = json::object();
    json& progress = achievements["achievementlist"];
    json& claimed = achievements["rewardlist"];
    if (!progress.is_array()) progress = json::array();
    if (!claimed.is_array()) claimed = json::array();
    const json tiers = _record.value("achievementtiers", json::object()).value(std::to_string(id), json::array());
    const int steps = id >= 0 ? elementAt(claimed, static_cast<std::size_t>(id)) : 0;
    // The next tier must exist and be reached.
    if (id < 0 || !tiers.is_array() || steps >= static_cast<int>(tiers.size()) ||
        elementAt(progress, static_cast<std::size_t>(id)) <
            tiers[static_cast<std::size_t>(steps)].value("require", 0)) {
        reply.body = errnoBody(kRewardRefused);
        return reply;
    }
    const json& tier = tiers[static_cast<std::size_t>(steps)];
    while (claimed.size() <= static_cast<std::size_t>(id)) claimed.push_back(0);
    claimed[static_cast<std::size_t>(id)] = steps + 1;
    const int type = tier.value("type", 0);
    const json goods = tier.value("goods", json::array());
    creditGoods(_record["status"], type, goods);
    reply.body = {{"id", id}, {"rewardstep", steps + 1}, {"type", type}, {"goods", goods}};
    return reply;
}

DevReply GameLogic::questReward(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const int id = requestedInt(request, "id", -1);
    json& quests = _record["quests"];
    json* entry = nullptr;
    if (quests.is_array())
        for (json& quest : quests)
            if (quest.is_array() && quest.size() >= 3 && quest[0] == id) {
                entry = &quest;
                break;
            }
    // Only a completed quest whose reward is waiting can be claimed.
    if (!entry || (*entry)[2] != 1) {
        reply.body = errnoBody(kRewardRefused);
        return reply;
    }
    (*entry)[2] = 2;
    json body = _record.value("questrewards", json::object()).value(std::to_string(id), json::object());
    if (!body.is_object()) body = json::object();
    json& status = _record["status"];
    for (const char* key : {"gold", "jewel", "exp", "raidcard"})
        if (body.contains(key) && body[key].is_number_integer()) addToStatus(status, key, body[key].get<int>());
    body["id"] = id;
    reply.body = body;
    return reply;
}

DevReply GameLogic::readNotice(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const int index = requestedInt(request, "index", -1);
    json& notices = _record["notices"];
    if (index < 0 || !notices.is_array() || static_cast<std::size_t>(index) >= notices.size() ||
        !notices[static_cast<std::size_t>(index)].is_object()) {
        reply.body = errnoBody(kRewardRefused);
        return reply;
    }
    notices[static_cast<std::size_t>(index)]["isread"] = 1;
    reply.body = json::object();
    return reply;
}

DevReply GameLogic::claimLoginBonus(const json&) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    if (!_record.value("loginbonus", false)) {
        reply.body = errnoBody(kRewardRefused);
        return reply;
    }
    _record["loginbonus"] = false;
    const json claim = _record.value("bonusclaim", json::object());
    const int type = claim.is_object() ? claim.value("type", 0) : 0;
    const json goods = claim.is_object() ? claim.value("goods", json::array()) : json::array();
    creditGoods(_record["status"], type, goods);
    reply.body = {{"type", type}, {"goods", goods}};
    return reply;
}

}  // namespace devserver
