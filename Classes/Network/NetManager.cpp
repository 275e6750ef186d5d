/*
 * Joins the game's screens to the socket transport: variant maps go out as JSON text, and queued
 * replies come back as maps kept in shared body fields. Sends, state queries and resets use the
 * connection id that connectSocket stores. Two one-second timers do the polling: one turns the
 * transport's verdict into overlay and dialog calls, the other hands server pushes to the player
 * state and then to the scene. The polling and the reply path write the same received-body field,
 * so its content lasts only until the next message is stored. Server and notice queries search
 * lists held in the object.
 */
#include "Network/NetManager.h"

#include <iconv.h>
#include <json/reader.h>
#include <json/writer.h>

#include <cstdint>
#include <exception>
#include <limits>
#include <memory>
#include <vector>

#include "Network/JsonText.h"
#include "Network/NetCodec.h"
#include "Network/message.h"
#include "Network/zq_sockets.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

namespace {

// A null result means "store nothing".
Variant jsonToVariant(const Json::Value& value) {
    // Objects and arrays recurse through jsonToMap and jsonToVector, which call back here for
    // their members, so nulls are dropped at every depth.
    switch (value.type()) {
        case Json::objectValue:
            return Variant(NetManager::jsonToMap(value));
        case Json::arrayValue:
            return Variant(NetManager::jsonToVector(value));
        case Json::booleanValue:
            return Variant(value.asBool());
        case Json::intValue: {
            Json::Int64 number = value.asInt64();
            // Numbers that fit 32 bits stay integers and larger ones become doubles: 3000000000 is
            // stored as 3000000000.0. A double is exact for whole numbers only up to 2^53, so
            // longer ids can lose their last digits.
            if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max())
                return Variant(static_cast<int32_t>(number));
            return Variant(static_cast<double>(number));
        }
        case Json::uintValue: {
            Json::UInt64 number = value.asUInt64();
            // An unsigned value cannot be below the 32-bit minimum, so only the upper limit is
            // tested.
            if (number <= static_cast<Json::UInt64>(std::numeric_limits<int32_t>::max()))
                return Variant(static_cast<int32_t>(number));
            return Variant(static_cast<double>(number));
        }
        case Json::realValue:
            return Variant(value.asDouble());
        case Json::stringValue:
            return Variant(value.asString());
        case Json::nullValue:
            break;
    }
    return Variant();
}

// Callers skip null values themselves; an empty map gives a JSON null.
Json::Value variantToJson(const Variant& value) {
    switch (value.getType()) {
        case Variant::Type::Int:
            return Json::Value(static_cast<Json::Int>(value.asInt()));
        case Variant::Type::Float:
        case Variant::Type::Double:
            return Json::Value(value.asDouble());
        case Variant::Type::Bool:
            return Json::Value(value.asBool());
        case Variant::Type::String:
            return Json::Value(value.asString());
        case Variant::Type::List:
            return NetManager::vectorToJson(value.asList());
        case Variant::Type::Map:
            return NetManager::mapToJson(value.asMap());
        case Variant::Type::Null:
            break;
    }
    return Json::Value();
}

std::string compactText(const Json::Value& value) {
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    builder["emitUTF8"] = true;
    return Json::writeString(builder, value);
}

}  // namespace

VariantMap NetManager::jsonToMap(const Json::Value& value) {
    VariantMap map;
    // A root that is an array or a bare value reads as an empty map, not as an error. Null members
    // are left out as well, so {"a":1,"b":null} gives one entry and callers see "b" as absent.
    if (value.type() != Json::objectValue) return map;
    for (auto it = value.begin(); it != value.end(); ++it) {
        Variant converted = jsonToVariant(*it);
        if (!converted.isNull()) map.emplace(it.name(), std::move(converted));
    }
    return map;
}

VariantList NetManager::jsonToVector(const Json::Value& value) {
    VariantList list;
    if (value.type() != Json::arrayValue) return list;
    list.reserve(value.size());
    for (Json::ArrayIndex i = 0; i < value.size(); ++i) {
        // Dropping a null moves the later elements down: [1,null,3] becomes a list of two with 3
        // at index 1. vectorToJson keeps positions instead, so a round trip can change indexes.
        Variant converted = jsonToVariant(value[i]);
        if (!converted.isNull()) list.push_back(std::move(converted));
    }
    return list;
}

Json::Value NetManager::mapToJson(const VariantMap& map) {
    Json::Value result;  // stays null for an empty map
    // The first assignment through operator[] is what turns the null result into an object, so a
    // map whose entries are all null also stays a JSON null.
    for (const auto& [key, entry] : map) {
        // A nested empty map is still set, as a JSON null.
        if (!entry.isNull()) result[key] = variantToJson(entry);
    }
    return result;
}

Json::Value NetManager::vectorToJson(const VariantList& list) {
    // Starting from an array value makes an empty list come out as [], unlike an empty map. Nulls
    // at the end are lost, since nothing is assigned after them: {1, null} gives [1].
    Json::Value result(Json::arrayValue);
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Skipping keeps the later indexes, so an inner null is written as null.
        if (!list[i].isNull()) result[static_cast<Json::ArrayIndex>(i)] = variantToJson(list[i]);
    }
    return result;
}

bool NetManager::parseJson(const std::string& text, Json::Value* out) { return JsonText::parse(text, *out); }

VariantMap NetManager::jsonTextToMap(const std::string& text) {
    // Empty text is an ordinary empty body here and returns before the warning about invalid JSON.
    if (text.empty()) return {};
    Json::Value root;
    if (!parseJson(text, &root)) {
        // The text itself may hold credentials, so only its size is logged.
        ENGINE_WARN("NetManager: body of %zu bytes is not JSON; read as empty", text.size());
        return {};
    }
    return jsonToMap(root);
}

std::string NetManager::mapToRequestText(const VariantMap& body) {
    Json::Value value = mapToJson(body);
    // A body with nothing to send becomes empty text, not the word null. Any other body is one
    // line of JSON ended by a newline, such as {"id":5} and a line feed.
    if (value.empty()) return std::string();
    return compactText(value) + "\n";
}

std::string NetManager::maskedBodyText(const VariantMap& body) {
    Json::Value value = mapToJson(body);
    // Masking runs on the serialised text, so credential members inside nested maps and lists are
    // covered too.
    return value.isNull() ? std::string("null") : maskCredentials(compactText(value));
}

// --- stand-ins used until the scene switch, the player state and the
// settings store register themselves ---

class NetManager::StandInScene : public NetSceneEvents {
public:
    explicit StandInScene(NetManager& owner) : _owner(owner) {}

    void startFatalError(FatalDialogState state, int number) override {
        ENGINE_LOG("Fatal type:%d errNumber:%d", static_cast<int>(state), number);
        // Every fatal state but a lost connection closes the owner's current connection.
        if (state != FATAL_DIALOG_CONNECTION_LOST) _owner.resetNetManager();
    }
    void showNetConnect() override {
        // managerCheck repeats this call each second while the transport waits, so the flag limits
        // the log to one line per change.
        if (_overlayShown) return;
        _overlayShown = true;
        ENGINE_LOG("NetManager: connecting overlay shown");
    }
    void endNetConnect() override {
        if (!_overlayShown) return;
        _overlayShown = false;
        ENGINE_LOG("NetManager: connecting overlay removed");
    }
    void playMailNotify() override {}
    void playFriendNotify() override {}
    void checkQuestRedDot() override {}
    void updateNavigatorState() override {}

private:
    NetManager& _owner;
    bool _overlayShown = false;
};

// Logs most pushes and drops them, so the push check can run before a player state exists. Only
// the purchase flag is remembered, which makes takePurchasePush call setPurchased a single time on
// this object.
class NetManager::StandInPlayer : public NetPlayerEvents {
public:
    void addMailByDesc(const VariantMap&) override { dropped("mail"); }
    void addFriendByDesc(const VariantMap&) override { dropped("friend added"); }
    void removeFriendByID(int) override { dropped("friend removed"); }
    void updateFriendTime(const VariantMap&) override { dropped("friend time"); }
    void setDiamond(int) override { dropped("diamonds"); }
    void setVipDay(int) override {}
    void setVipExp(int) override {}
    void setFirstPurchase(int) override {}
    bool didPurchase() override { return _purchased; }
    void setPurchased() override { _purchased = true; }
    void appendAchievementNotify(const VariantList&) override { dropped("achievement"); }
    void appendQuestNotify(int) override { dropped("quest completed"); }
    void removeQuest(int) override { dropped("quest expired"); }

private:
    static void dropped(const char* what) { ENGINE_LOG("NetManager: %s push with no player state to take it", what); }
    bool _purchased = false;
};

// Supplies a fixed version and language, and resolves file names inside the platform's writable
// directory.
class NetManager::StandInSettings : public NetSettingsSource {
public:
    std::string getGameVersion() override { return "1.0.0"; }
    int getLanguage() override { return 1; }
    std::string getFileFullPath(const std::string& name) override {
        return engine::FileUtils::getInstance().getWritablePath() + name;
    }
};

namespace {

constexpr const char* kManagerCheckKey = "NetManager::managerCheck";
constexpr const char* kNotifyCheckKey = "NetManager::notifyCheck";
constexpr const char* kMaintainPasswordFile = "Maintain.Password";

zq_sockets& transport() { return zq_sockets::singleton(); }

}  // namespace

NetManager* NetManager::getInstance() {
    // The static local is set up once, on first use. Because it holds only a pointer, static
    // destruction at exit does not run the destructor.
    static NetManager* instance = new NetManager();
    return instance;
}

NetManager::NetManager(engine::Scheduler* scheduler)
    : _standInScene(std::make_unique<StandInScene>(*this)),
      _standInPlayer(std::make_unique<StandInPlayer>()),
      _standInSettings(std::make_unique<StandInSettings>()) {
    // A caller may supply its own scheduler; null selects the director's. `this` is the timer's
    // target, which is what lets the destructor remove both timers with one call.
    _scheduler = scheduler ? scheduler : engine::Director::getInstance()->getScheduler();
    ENGINE_ASSERT(_scheduler != nullptr);
    if (_scheduler) _scheduler->schedule([this](float dt) { managerCheck(dt); }, this, 1.0f, false, kManagerCheckKey);
}

NetManager::~NetManager() {
    // Both timer callbacks capture `this`, so they must be gone before the object is.
    if (_scheduler) _scheduler->unscheduleAllForTarget(this);
}

// Only the pointers are stored, here and in the next two setters, so a registered object must
// outlive its use or be replaced first.
void NetManager::setSceneEvents(NetSceneEvents* events) { _scene = events; }
void NetManager::setPlayerEvents(NetPlayerEvents* events) { _player = events; }
void NetManager::setSettingsSource(NetSettingsSource* source) { _settings = source; }

// --- messages and replies ---

uint32_t NetManager::send(_MsgEnum id, const VariantMap& body, bool owned) {
    // The result is the message's sequence number, which serves as the ticket for finding its
    // reply. 0 means that the transport did not accept the message, and sendMessage builds its 1
    // or 0 on that.
    message msg;
    msg.client_encode(mapToRequestText(body), id);
    // Testing the priority first avoids converting and masking the body a second time for a line
    // that would be dropped.
    if (engine::logKept(engine::LogPriority::Debug))
        ENGINE_LOG("NetManager send %s(%u) %s", MsgCatalogue::nameOf(id), static_cast<unsigned>(id),
                   maskedBodyText(body).c_str());
    if (transport().send(_socketId, msg, owned) != 1) return 0;
    return msg.get_seqno();
}

int NetManager::sendMessage(_MsgEnum id, const VariantMap& body) { return send(id, body, false) != 0 ? 1 : 0; }

int NetManager::sendMessage(_MsgEnum id) { return sendMessage(id, VariantMap()); }

// Differs from sendMessage in marking the request as owned and in returning the ticket, which the
// caller passes to newMessage and receieveMessage, or to releaseRequest when it gives up.
uint32_t NetManager::sendRequest(_MsgEnum id, const VariantMap& body) { return send(id, body, true); }

// Screens give their requests up as they go, also at shut-down: that must
// not bring up a transport that is gone.
void NetManager::releaseRequest(uint32_t ticket) {
    zq_sockets* current = zq_sockets::existing();
    // Ticket 0 is what a failed sendRequest returns, so callers may release it without checking
    // first.
    if (ticket != 0 && current) current->release_request(ticket);
}

int NetManager::newMessage(_MsgEnum id, uint32_t ticket) { return transport().new_msg(id, ticket) ? 1 : 0; }

int NetManager::receieveMessage(_MsgEnum id, uint32_t ticket) {
    message msg;
    // With nothing queued, the stored fields keep their earlier content. A reply with a fatal
    // "errno" also returns 0, but by then the fields are overwritten and the dialog has been
    // requested, so 0 does not prove that nothing arrived.
    if (!transport().get_msg_of_receive(id, msg, ticket)) return 0;
    _receievePara = static_cast<_MsgEnum>(msg.get_id());
    _receieveBody = jsonTextToMap(msg.body_text());
    _receieveSendBody = jsonTextToMap(msg.answered_body);
    return checkFatalError() ? 0 : 1;
}

bool NetManager::checkFatalError() {
    const Variant& number = engine::lookup(_receieveBody, "errno");
    // A reply with a non-fatal "errno" passes as a normal one, so the caller has to look at that
    // member itself.
    if (number.isNull() || !MsgCatalogue::isFatalErrno(number.asInt())) return false;
    scene().startFatalError(FATAL_DIALOG_NUMBER, number.asInt());
    return true;
}

// --- connection and supervision ---

void NetManager::managerCheck(float) {
    // The calls repeat every second for as long as the verdict lasts, so a scene handler must cope
    // with being told the same thing again.
    switch (transport().get_ui_state()) {
        case UI_STATE_WATTING:
            scene().showNetConnect();
            break;
        case UI_STATE_NORMAL:
            scene().endNetConnect();
            break;
        case UI_STATE_KICK:
            scene().startFatalError(FATAL_DIALOG_KICK, 0);
            break;
    }
}

void NetManager::connectSocket() {
    std::string ip = convertGb2312ToUtf8(_socketIp);
    std::string port = convertGb2312ToUtf8(_socketPort);
    // The old connection has to be closed while _socketId still names it, because the next line
    // overwrites the id.
    transport().close_scoket(_socketId);
    _socketId = transport().create_connect(ip, port);
}

void NetManager::connectPHP() {
    std::string nick = transport().get_chosen_server().gs_nick;
    std::string version = settings().getGameVersion();
    int language = settings().getLanguage();
    // This is empty when there is no usable password file. The value goes to the transport but is
    // left out of the log line below.
    std::string password = readMaintainPassword();
    ENGINE_LOG("NetManager connectPHP nick:%s version:%s language:%d", nick.c_str(), version.c_str(), language);
    transport().connect_php(nick, version, language, password);
}

void NetManager::connectServerPHP() { transport().connect_server_info_php(1); }

int NetManager::setServerByUID(int uid) { return transport().set_server(uid) == 1 ? 1 : 0; }

int NetManager::getServerUID() { return engine::parseLeadingInt(transport().get_chosen_server().server_id); }

void NetManager::checkGameCenterID(const std::string& id) { transport().getGameCenterList(id); }

int NetManager::getNetState() { return transport().get_net_state(_socketId); }

int NetManager::getUserState() { return transport().get_login_state(_socketId); }

std::string NetManager::getDownloadURL() { return transport().get_php_record().clientplisturl; }

// Only the connection is closed here. _socketId, the stored bodies, the lists and both timers stay
// as they are until something else changes them.
void NetManager::resetNetManager() { transport().close_scoket(_socketId); }

std::string NetManager::readMaintainPassword() {
    std::string path = settings().getFileFullPath(kMaintainPasswordFile);
    // An empty path, a missing file and a value that is not a string all give the same empty
    // password.
    if (path.empty() || !engine::FileUtils::getInstance().isFileExist(path)) return std::string();
    VariantMap content = engine::PlistReader::readMapFromFile(path);
    const Variant& password = engine::lookup(content, "MAINTAIN_PASSWORD");
    return password.isString() ? password.asString() : std::string();
}

std::string NetManager::convertGb2312ToUtf8(const std::string& text) {
    iconv_t converter = iconv_open("UTF-8", "GB2312");
    // iconv_open reports failure as -1 cast to the handle type, so a null test would miss it.
    if (converter == reinterpret_cast<iconv_t>(-1)) return std::string();
    std::vector<char> input(text.begin(), text.end());
    // A two-byte GB2312 character takes at most three bytes in UTF-8 and ASCII stays at one, so
    // double the input is enough. Four bytes holding two characters need at most 6 of the 10
    // allocated.
    std::vector<char> output(text.size() * 2 + 2, '\0');
    char* in = input.data();
    std::size_t inLeft = input.size();
    char* out = output.data();
    // One byte short so the text always ends in a NUL.
    std::size_t outLeft = output.size() - 1;
    std::size_t done = iconv(converter, &in, &inLeft, &out, &outLeft);
    // Closing before the result is tested releases the converter on both paths. Invalid or cut-off
    // input makes iconv return -1, and the whole text is then given up instead of returned in
    // part.
    iconv_close(converter);
    if (done == static_cast<std::size_t>(-1)) return std::string();
    // The string ends at the first NUL, which the zero-filled buffer supplies after the converted
    // bytes.
    return std::string(output.data());
}

// --- server and account lists ---

const VariantMap* NetManager::serverEntry(int id) const {
    // The first entry with the id wins when there are duplicates. The pointer leads into
    // _serverInfoList and must not be kept across a change of that list; the public getters return
    // copies.
    for (const Variant& entry : _serverInfoList)
        if (entry.isMap() && entry.at("server_id").asInt() == id) return &entry.asMap();
    return nullptr;
}

int NetManager::isServerIDExist(int id) const { return serverEntry(id) ? 1 : 0; }

int NetManager::getServerStateByServerID(int id) const {
    const VariantMap* entry = serverEntry(id);
    // An unknown id gives 0, the same as an entry whose state is 0; isServerIDExist tells them
    // apart.
    return entry ? engine::lookup(*entry, "state").asInt() : 0;
}

VariantMap NetManager::getServerInfoByServerID(int id) const {
    const VariantMap* entry = serverEntry(id);
    return entry ? *entry : VariantMap();
}

VariantMap NetManager::getRecommendServerInfo() const {
    // If several servers are flagged, the first in list order is returned; if none is, the map is
    // empty.
    for (const Variant& entry : _serverInfoList)
        if (entry.isMap() && entry.at("recommend").asBool()) return entry.asMap();
    return VariantMap();
}

std::string NetManager::getServerNameByServerID(int id) const {
    const VariantMap* entry = serverEntry(id);
    return entry ? engine::lookup(*entry, "name2").asString() : std::string();
}

int NetManager::isGamecenterExistOnServer(int id) const {
    for (const Variant& entry : _gameCenterAccount)
        if (entry.isMap() && entry.at("server_id").asInt() == id) return 1;
    return 0;
}

// --- notice board ---

const VariantMap* NetManager::noticeAt(int index) const {
    // With three notices, 0 to 2 are valid, and -1 or 3 gives a null pointer. The pointer leads
    // into _gameNoticeList, so it holds only until that list changes.
    if (index < 0 || static_cast<std::size_t>(index) >= _gameNoticeList.size()) return nullptr;
    const Variant& entry = _gameNoticeList[static_cast<std::size_t>(index)];
    // A malformed entry reads as an unread notice without texts.
    return &entry.asMap();
}

std::string NetManager::getNoticeContentAt(int index) const {
    const VariantMap* entry = noticeAt(index);
    return entry ? engine::lookup(*entry, "content").asString() : std::string();
}

std::string NetManager::getSubNoticeContentAt(int index) const {
    const VariantMap* entry = noticeAt(index);
    return entry ? engine::lookup(*entry, "content_b").asString() : std::string();
}

bool NetManager::isNoticeReadAt(int index) const {
    const VariantMap* entry = noticeAt(index);
    // An index outside the list counts as read, so it can never show up as an unread notice.
    return entry ? engine::lookup(*entry, "isread").asInt() != 0 : true;
}

void NetManager::setNoticeReadAt(int index) {
    // noticeAt serves only as the range check, since it gives a const view; the entry is fetched
    // again for writing. The mark is made in the list in memory and is not saved here.
    if (!noticeAt(index)) return;
    Variant& entry = _gameNoticeList[static_cast<std::size_t>(index)];
    if (!entry.isMap()) return;
    entry.asMutableMap()["isread"] = 1;
}

bool NetManager::isAllNoticeRead() const {
    // An empty list counts as fully read.
    for (std::size_t i = 0; i < _gameNoticeList.size(); ++i)
        if (!isNoticeReadAt(static_cast<int>(i))) return false;
    return true;
}

// --- push check ---

bool NetManager::startNotifyTimer() {
    // The flag keeps a second call from scheduling the check again while it is already running.
    if (!_isNotifyTimerOn && _scheduler) {
        _scheduler->schedule([this](float dt) { notifyCheck(dt); }, this, 1.0f, false, kNotifyCheckKey);
        _isNotifyTimerOn = true;
    }
    return true;
}

void NetManager::stopNotifyTimer() {
    _isNotifyTimerOn = false;
    // Removing by key leaves managerCheck running, which shares the same target.
    if (_scheduler) _scheduler->unschedule(kNotifyCheckKey, this);
}

bool NetManager::takeMessage(_MsgEnum id, VariantMap* body) {
    // No ticket is given, so the lookup goes by message id alone. `body` is left untouched when
    // nothing is found, while a message whose text cannot be parsed still returns true with an
    // empty map.
    message msg;
    if (!transport().get_msg_of_receive(id, msg)) return false;
    *body = jsonTextToMap(msg.body_text());
    return true;
}

void NetManager::notifyCheck(float) {
    if (_socketId < 0) return;

    if (transport().new_msg(MSG_MULTIPLE_LOGIN)) {
        // The dialog resets the facade, which empties every queue: nothing
        // else of this pass would be found.
        scene().startFatalError(FATAL_DIALOG_MULTIPLE_LOGIN, 0);
        return;
    }

    VariantMap body;
    // At most one message of each type is handled per pass. The player state is updated before the
    // scene is told, so the scene's reaction can already find the new data.
    if (takeMessage(MSG_MAIL_NOTIFY, &body)) {
        player().addMailByDesc(body);
        scene().playMailNotify();
    }
    if (takeMessage(MSG_FRIEND_ADD_NOTIFY, &body)) {
        player().addFriendByDesc(body);
        scene().playFriendNotify();
    }
    if (takeMessage(MSG_FRIEND_REMOVE_NOTIFY, &body)) {
        // This replaces whatever the last receieveMessage stored, so a screen must read its reply
        // before a later pass overwrites it.
        _receieveBody = body;
        player().removeFriendByID(engine::lookup(_receieveBody, "userid").asInt());
        scene().playFriendNotify();
    }
    if (takeMessage(MSG_FRIEND_TIME_NOTIFY, &body)) {
        _receieveBody = body;
        player().updateFriendTime(_receieveBody);
    }
    if (takeMessage(MSG_ACHIEVEMENT_NOTIFY, &body)) {
        _receieveBody = body;
        // The list is a copy, so the loop stays valid even if a handler causes _receieveBody to be
        // replaced. Each element is itself read as a list.
        VariantList notices = engine::lookup(_receieveBody, "list").asList();
        for (const Variant& notice : notices) player().appendAchievementNotify(notice.asList());
    }
    if (takeMessage(MSG_QUEST_NOTIFY, &body)) {
        _receieveBody = body;
        VariantList completed = engine::lookup(_receieveBody, "list").asList();
        VariantList expired = engine::lookup(_receieveBody, "overdue_list").asList();
        // Expired quests are looked at only when the completed list is empty, and the red dot is
        // rechecked after their removal.
        if (!completed.empty()) {
            for (const Variant& quest : completed) player().appendQuestNotify(quest.asInt());
        } else if (!expired.empty()) {
            for (const Variant& quest : expired) player().removeQuest(quest.asInt());
            scene().checkQuestRedDot();
        }
    }
    takePurchasePush();
}

// 1004 is both a push and the reply to the store's receipt check. Only the
// newest push (sequence number 0) is taken, so replies stay queued for the
// store manager; one with an "errno" or without all four balances is
// ignored, so it can never zero them.
void NetManager::takePurchasePush() {
    message push;
    if (!transport().get_push_of_receive(MSG_PURCHASE_CHECK, push)) return;

    VariantMap body = jsonTextToMap(push.body_text());
    static const char* const kBalances[] = {"jewel", "vipday", "vipexp", "firstpurchaseflags"};
    // An "errno" makes this false from the start, and one absent key is enough to do so later.
    // jsonToMap drops nulls, so {"jewel":null} counts as lacking "jewel".
    bool complete = !body.count("errno");
    for (const char* key : kBalances) complete = complete && body.count(key);
    if (!complete) {
        ENGINE_WARN("NetManager: purchase push without its balances ignored: %s", maskedBodyText(body).c_str());
        return;
    }
    // The body is stored only after the check, so a rejected push leaves the previous content in
    // place.
    _receieveBody = body;
    NetPlayerEvents& state = player();
    // All four keys are known to exist by now, so operator[] adds no empty entries to the map.
    state.setDiamond(body["jewel"].asInt());
    state.setVipDay(body["vipday"].asInt());
    state.setVipExp(body["vipexp"].asInt());
    state.setFirstPurchase(body["firstpurchaseflags"].asInt());
    if (!state.didPurchase()) state.setPurchased();
    // This comes last so that the navigator is refreshed after all the balances have been set.
    scene().updateNavigatorState();
}
