// The friend and mail side of the local game server: the player search
// (3005) over the record's "players" directory, removing a friend (3003,
// then the friend-removed push), reading a mail (3007: marks it read and
// credits a system mail's gold and diamonds once; an invitation is answered
// by "isaccept", and an accepted one adds the sender to "friends" with the
// friend-added push), deleting one mail or all (3009) and sending a mail
// (3013, recorded). New mail and friend changes are also pushed on demand.

#include <algorithm>

#include "tools/devserver/game/GameLogic.h"

namespace devserver {

namespace {

using json = nlohmann::json;

enum : uint32_t {
    kDeleteFriend = 3003,
    kSearchPlayer = 3005,
    kReadMail = 3007,
    kMailNotify = 3008,
    kDeleteMail = 3009,
    kFriendAddNotify = 3010,
    kFriendRemoveNotify = 3011,
    kSendMail = 3013,
};

constexpr int kSystemMail = 1;
constexpr int kFriendInvite = 2;
constexpr int kGoldGoods = 0;
constexpr int kDiamondGoods = 2;

int intField(const json& object, const char* key, int fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

json& listIn(json& record, const char* key) {
    json& list = record[key];
    if (!list.is_array()) list = json::array();
    return list;
}

// A friend entry made of an invitation's sender.
json friendFromMail(const json& mail) {
    json entry = {{"userid", intField(mail, "playerid", 0)},
                  {"nickname", mail.value("nickname", std::string())},
                  {"userexp", intField(mail, "userexp", 0)},
                  {"time", 0}};
    if (mail.contains("petdesc")) entry["petdesc"] = mail["petdesc"];
    return entry;
}

}  // namespace

void GameLogic::installSocialHandlers() {
    auto handle = [this](uint32_t id, DevReply (GameLogic::*method)(const json&)) {
        _server.on(id, [this, method](const json& request, DevSession&) { return (this->*method)(request); });
    };
    handle(kSearchPlayer, &GameLogic::searchPlayer);
    handle(kDeleteFriend, &GameLogic::deleteFriend);
    handle(kReadMail, &GameLogic::readMail);
    handle(kDeleteMail, &GameLogic::deleteMail);
    handle(kSendMail, &GameLogic::sendMail);
}

DevReply GameLogic::searchPlayer(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const int user = intField(request, "userid", 0);
    for (const json& player : listIn(_record, "players"))
        if (intField(player, "userid", -1) == user) {
            reply.body = player;
            return reply;
        }
    reply.body = {{"errno", kPlayerNotFound}};
    return reply;
}

DevReply GameLogic::deleteFriend(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const int user = intField(request, "userid", 0);
    json& friends = listIn(_record, "friends");
    const auto before = friends.size();
    friends.erase(std::remove_if(friends.begin(), friends.end(),
                                 [user](const json& entry) { return intField(entry, "userid", -1) == user; }),
                  friends.end());
    if (friends.size() == before) {
        reply.body = {{"errno", kNotAFriend}};
        return reply;
    }
    reply.pushes.emplace_back(kFriendRemoveNotify, json{{"userid", user}});
    return reply;
}

DevReply GameLogic::readMail(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const int id = intField(request, "mailid", -1);
    json& mails = listIn(_record, "mail");
    auto mail = std::find_if(mails.begin(), mails.end(),
                             [id](const json& entry) { return intField(entry, "mailid", -1) == id; });
    if (mail == mails.end()) {
        reply.body = {{"errno", kMailNotFound}};
        return reply;
    }
    if (intField(*mail, "type", 0) == kFriendInvite) {
        const int accept = intField(request, "isaccept", -1);
        if (accept != 0 && accept != 1) {
            reply.body = {{"errno", kMailNotFound}};
            return reply;
        }
        if (accept == 1) {
            const json entry = friendFromMail(*mail);
            listIn(_record, "friends").push_back(entry);
            reply.pushes.emplace_back(kFriendAddNotify, entry);
        }
        mails.erase(mail);
        reply.body = {{"type", kFriendInvite}, {"mailid", id}};
        return reply;
    }
    if (intField(*mail, "type", 0) == kSystemMail && !mail->value("isread", false)) {
        const json types = mail->value("typelist", json::array());
        const json goods = mail->value("goodslist", json::array());
        json& status = _record["status"];
        for (std::size_t i = 0; i < types.size() && i < goods.size(); ++i) {
            if (!types[i].is_number_integer() || !goods[i].is_array() || goods[i].empty() ||
                !goods[i][0].is_number_integer())
                continue;
            const int amount = goods[i][0].get<int>();
            if (types[i].get<int>() == kGoldGoods) status["gold"] = intField(status, "gold", 0) + amount;
            if (types[i].get<int>() == kDiamondGoods) status["jewel"] = intField(status, "jewel", 0) + amount;
        }
    }
    (*mail)["isread"] = true;
    reply.body = *mail;
    return reply;
}

DevReply GameLogic::deleteMail(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    json& mails = listIn(_record, "mail");
    if (!request.is_object() || !request.contains("mailid")) {
        mails = json::array();
        return reply;
    }
    const int id = intField(request, "mailid", -1);
    mails.erase(std::remove_if(mails.begin(), mails.end(),
                               [id](const json& entry) { return intField(entry, "mailid", -1) == id; }),
                mails.end());
    return reply;
}

DevReply GameLogic::sendMail(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    _sentMails.push_back(request.is_object() ? request : json::object());
    return DevReply{};
}

void GameLogic::pushNewMail(const json& mail) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        json& mails = listIn(_record, "mail");
        mails.insert(mails.begin(), mail);
    }
    _server.push_all(kMailNotify, mail);
}

void GameLogic::pushFriendAdded(const json& entry) {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        listIn(_record, "friends").push_back(entry);
    }
    _server.push_all(kFriendAddNotify, entry);
}

std::vector<json> GameLogic::sentMails() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _sentMails;
}

}  // namespace devserver
