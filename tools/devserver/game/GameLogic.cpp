/*
 * Plays the game's side of the dev server from one JSON record: message handlers read and change
 * it, and their results go back as reply bodies. install() registers the handlers and publishes
 * the server list and the gate file over HTTP; the list points to the gate file, which carries the
 * TCP address, versions and archive URL. Handlers run on the server thread while accessors run on
 * the caller's, so both take _mutex around shared state. An account passes through third-party
 * login, creation, a second third-party login that returns its credentials, and login, each step
 * checking what an earlier one stored.
 */
#include "tools/devserver/game/GameLogic.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace devserver {

namespace {

using json = nlohmann::json;

// Message ids of the start-up road, as the wire carries them.
enum : uint32_t {
    kPurchaseCheck = 1004,
    kNoticeList = 1007,
    kCreateAccount = 2001,
    kLogin = 2002,
    kLoginBonusState = 2007,
    kPlayerStatus = 2008,
    kAskEnergy = 2013,
    kThirdPartyLogin = 2020,
    kRelateFacebook = 2021,
    kFriendList = 3001,
    kMailList = 3006,
    kFacebookFriendList = 3017,
    kEnterArea = 5011,
    kRiftTeamInfo = 5016,
    kAchievementList = 6000,
    kQuestList = 8000,
};

// Also the answer when account creation is refused.
constexpr int kThirdPartyLoginFailed = 107;
constexpr int kPlayerNotFound = 303;
constexpr int kFacebookUsed = 313;
constexpr std::size_t kMaxFixtureBytes = 1u << 20;

// The reply shape for a refusal: errnoBody(303) gives {"errno": 303}.
json errnoBody(int number) { return json{{"errno", number}}; }

// A missing key and a value that is not a string both give an empty string, so callers test for
// empty instead of catching exceptions.
std::string text(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only JSON integers count: a missing key, a fraction or a number written as a string reads as 0.
int number(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_number_integer() ? it->get<int>() : 0;
}

// major.minor.patch as three ints; missing parts read 0.
void versionParts(const std::string& version, int* major, int* minor, int* patch) {
    *major = *minor = *patch = 0;
    // Parsing stops at the first part that doesn't match and leaves the rest at the zeros set
    // above, so "2.5" gives 2, 5, 0.
    std::sscanf(version.c_str(), "%d.%d.%d", major, minor, patch);
}

}  // namespace

// The position in the table is the tier, which also selects the bit in firstpurchaseflags.
// Reordering rows would change what stored flags mean; new products belong at the end.
const std::vector<GameLogic::Product>& GameLogic::products() {
    // Tiers 0 to 5 are the diamond packs, 6 the monthly card.
    static const std::vector<Product> table = {
        {"hobrin_1", 60, 0},   {"hobrin_2", 300, 0},  {"hobrin_3", 680, 0},  {"hobrin_4", 1280, 0},
        {"hobrin_5", 3280, 0}, {"hobrin_6", 6480, 0}, {"hobrin_7", 300, 30},
    };
    return table;
}

GameLogic::GameLogic(DevServer& server) : _server(server) {}

bool GameLogic::loadFixture(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    // One byte more than the limit is requested, so an oversized file shows up without being read
    // whole: 1048576 bytes pass, 1048577 are refused.
    std::string bytes(kMaxFixtureBytes + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxFixtureBytes) return false;
    json parsed = json::parse(bytes, nullptr, false);
    // Checked before loadRecord, so a bad file leaves the current record as it was.
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    loadRecord(parsed);
    return true;
}

// Replaces the whole record, including any account, binding and balances that handlers have
// written into it.
void GameLogic::loadRecord(const json& record) {
    std::lock_guard<std::mutex> lock(_mutex);
    _record = record;
    ++_recordLoads;
    // Handlers index into status without checking it, so it is made an object here.
    if (!_record.contains("status") || !_record["status"].is_object()) _record["status"] = json::object();
}

bool GameLogic::loadArchive(const std::string& zipFile) {
    std::ifstream in(zipFile, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    setArchiveBytes(bytes.str());
    return true;
}

// Stored under the same path that setGateMode puts into the archive URLs. A status other than 200
// lets a failed download be played.
void GameLogic::setArchiveBytes(std::string bytes, int status) {
    _server.put_file(kArchivePath, std::move(bytes), status);
}

// The host, with its port, is written into the file as text, so the list has to be written again
// if the HTTP port changes.
void GameLogic::writeServerList() {
    json entry = {{"server_id", std::to_string(kServerId)},
                  {"name1", "Local"},
                  {"name2", "Local server"},
                  {"name1_en", "Local"},
                  {"name2_en", "Local server"},
                  {"state", "1"},
                  {"recommend", "1"},
                  {"gs_nick", kGsNick},
                  {"php_ip_port", _server.http_host()},
                  {"php_url_str", kGatePath}};
    json list = {{"gc_server_ip", "127.0.0.1"}, {"gc_server_port", "0"}, {"list", json::array({entry})}};
    _server.put_file(kServerListPath, list.dump());
}

void GameLogic::setGateMode(GateMode mode, const std::string& newDataVersion) {
    int major = 0, minor = 0, patch = 0;
    versionParts(_clientVersion, &major, &minor, &patch);
    std::string version = _clientVersion;
    std::string maintenance = "0";
    switch (mode) {
        case GateMode::Connect:
            break;
        case GateMode::Maintenance:
            maintenance = "1";
            break;
        case GateMode::AppUpdate:
            // Raising the minor part resets patch to 0.
            version = std::to_string(major) + "." + std::to_string(minor + 1) + ".0";
            break;
        case GateMode::DataUpdate:
            version = newDataVersion.empty()
                          ? std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch + 1)
                          : newDataVersion;
            break;
    }
    {
        // The lock covers only the two fields, and is released before the calls into the server.
        std::lock_guard<std::mutex> lock(_mutex);
        _mode = mode;
        _newDataVersion = version;
    }
    const std::string archive = "http://" + _server.http_host() + kArchivePath;
    const std::string port = std::to_string(_server.tcp_port());
    json entry = {{"gs_name", kGsNick},
                  {"gs_ip", "127.0.0.1"},
                  {"gs_port", port},
                  {"check_gs_ip", "127.0.0.1"},
                  {"check_gs_port", port},
                  {"version", version},
                  {"check_version", version},
                  {"client_plist_url", archive},
                  {"check_client_plist_url", archive},
                  {"client_app_down_url", "http://127.0.0.1/app"},
                  {"is_maintenance", maintenance},
                  {"gm_login_str", "devserver-gm"}};
    _server.put_file(kGatePath, json{{"list", json::array({entry})}}.dump());
}

void GameLogic::install() {
    auto handle = [this](uint32_t id, DevReply (GameLogic::*method)(const json&)) {
        // The handler keeps a raw this, so this object must outlive its use by the server.
        _server.on(id, [this, method](const json& request, DevSession&) { return (this->*method)(request); });
    };
    handle(kThirdPartyLogin, &GameLogic::thirdPartyLogin);
    handle(kCreateAccount, &GameLogic::createAccount);
    handle(kLogin, &GameLogic::login);
    handle(kPlayerStatus, &GameLogic::playerStatus);
    handle(kRelateFacebook, &GameLogic::relateFacebook);
    handle(kPurchaseCheck, &GameLogic::purchaseCheck);
    handle(kAskEnergy, &GameLogic::askEnergy);
    handle(kEnterArea, &GameLogic::enterArea);
    installResultHandlers();
    installTutorialHandlers();
    installRaidHandlers();
    installModeHandlers();
    installDuelHandlers();
    installPvpHandlers();
    installTeamHandlers();
    installStageHandlers();
    installInventoryHandlers();
    installAnimalHandlers();
    installSummonHandlers();
    installSocialHandlers();
    // Each row maps a message id to the record key that holds the list and the reply key it is
    // sent under. on() keeps one handler per id, so a row here replaces one registered earlier for
    // the same id.
    const std::pair<uint32_t, std::pair<const char*, const char*>> lists[] = {
        {kRiftTeamInfo, {"rift", "list"}},  {kMailList, {"mail", "list"}},
        {kFriendList, {"friends", "list"}}, {kFacebookFriendList, {"facebookfriends", "facebookfriendlist"}},
        {kNoticeList, {"notices", "list"}}, {kQuestList, {"quests", "list"}},
    };
    for (const auto& [id, keys] : lists) {
        // Structured bindings can't be captured by a lambda before C++20, so the pointers are
        // copied out. They point to string literals and stay valid after this function returns.
        const char* recordKey = keys.first;
        const char* replyKey = keys.second;
        _server.on(id,
                   [this, recordKey, replyKey](const json&, DevSession&) { return listReply(recordKey, replyKey); });
    }
    _server.on(kAchievementList, [this](const json&, DevSession&) {
        std::lock_guard<std::mutex> lock(_mutex);
        const json achievements = _record.value("achievements", json::object());
        DevReply reply;
        // Either list may be missing from the record and is then sent as an empty array.
        reply.body = {{"achievementlist", achievements.value("achievementlist", json::array())},
                      {"rewardlist", achievements.value("rewardlist", json::array())}};
        return reply;
    });
    _server.on(kLoginBonusState, [this](const json&, DevSession&) {
        std::lock_guard<std::mutex> lock(_mutex);
        DevReply reply;
        reply.body = {{"isget", _record.value("loginbonus", false) ? 1 : 0}};
        return reply;
    });
    writeServerList();
    GateMode mode;
    {
        // The mode is copied out first because setGateMode locks _mutex itself, and a std::mutex
        // can't be locked twice by one thread.
        std::lock_guard<std::mutex> lock(_mutex);
        mode = _mode;
    }
    setGateMode(mode);
}

DevReply GameLogic::listReply(const char* recordKey, const char* replyKey) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    // A record can script a failure per list: for "mail" the key is "mailerrno". A result of 0
    // means none, and the list is sent.
    if (const int scripted = scriptedErrnoLocked(std::string(recordKey) + "errno")) {
        reply.body = errnoBody(scripted);
        return reply;
    }
    reply.body = {{replyKey, _record.value(recordKey, json::array())}};
    return reply;
}

// Gives one of three answers: isbind 0 for an account that is new or has no player yet, an error
// for a known userid with another token, or isbind 1 with the credentials that login() expects.
DevReply GameLogic::thirdPartyLogin(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const json sdk = _record.value("sdk", json::object());
    const std::string user = request.is_object() ? text(request, "userid") : std::string();
    // A different userid replaces the stored SDK account and clears the binding, so createAccount
    // can then match against it.
    if (user.empty() || user != text(sdk, "userid")) {
        // An SDK account this server does not know yet: a new player.
        _record["sdk"] = {{"userid", user}, {"token", request.is_object() ? text(request, "token") : ""}};
        _record["bound"] = false;
        reply.body = {{"isbind", 0}};
        return reply;
    }
    // user is not empty here, which means the request was an object with a userid.
    if (text(request, "token") != text(sdk, "token")) {
        reply.body = errnoBody(kThirdPartyLoginFailed);
        return reply;
    }
    if (!_record.value("bound", false)) {
        reply.body = {{"isbind", 0}};
        return reply;
    }
    const json account = _record.value("account", json::object());
    reply.body = {{"isbind", 1}, {"userid", number(account, "userid")}, {"pwd", text(account, "pwd")}};
    return reply;
}

DevReply GameLogic::createAccount(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const std::string nickname = request.is_object() ? text(request, "nickname") : std::string();
    const json sdk = _record.value("sdk", json::object());
    // The name and token must repeat those thirdPartyLogin stored, so that message has to come
    // first.
    if (nickname.empty() || number(request, "platform") != 7 || text(request, "name") != text(sdk, "userid") ||
        text(request, "token") != text(sdk, "token")) {
        reply.body = errnoBody(kThirdPartyLoginFailed);
        return reply;
    }
    // The first account gets kFirstNewUserId itself and the next one more; the post-increment also
    // keeps the count that createdAccounts() returns.
    const int userId = kFirstNewUserId + _createdAccounts++;
    const std::string password = "dev-" + std::to_string(userId);
    _record["account"] = {{"userid", userId}, {"pwd", password}};
    // From now on thirdPartyLogin returns these credentials for the same userid and token.
    _record["bound"] = true;
    _record["status"]["nickname"] = nickname;
    reply.body = {{"userid", userId}, {"pwd", password}};
    return reply;
}

DevReply GameLogic::login(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    const json account = _record.value("account", json::object());
    // The empty-password test matters when no account exists: a request without fields would
    // otherwise match, as both ids read 0 and both passwords read empty.
    if (!request.is_object() || number(request, "userid") != number(account, "userid") ||
        text(request, "pwd") != text(account, "pwd") || text(account, "pwd").empty()) {
        reply.body = errnoBody(kPlayerNotFound);
        return reply;
    }
    reply.body = json::object();
    return reply;
}

DevReply GameLogic::playerStatus(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    // One entry per request: the language sent, 0 if it is missing or not an integer, -1 if the
    // request is not an object.
    _statusLanguages.push_back(request.is_object() ? number(request, "language") : -1);
    DevReply reply;
    reply.body = _record["status"];
    return reply;
}

DevReply GameLogic::relateFacebook(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    DevReply reply;
    if (_record.value("facebook_taken", false)) {
        reply.body = errnoBody(kFacebookUsed);
        return reply;
    }
    // The request is kept whole, so a caller can inspect it through record().
    _record["facebook_relation"] = request;
    reply.body = json::object();
    return reply;
}

namespace {

// Returns the table index, so "hobrin_3" gives 2, or -1 for an unknown product. Callers must
// reject -1 before creditLocked uses the tier as an index.
int tierOf(const std::string& productId) {
    const auto& table = GameLogic::products();
    for (std::size_t i = 0; i < table.size(); ++i)
        if (productId == table[i].id) return static_cast<int>(i);
    return -1;
}

}  // namespace

// Adds one product to the balances and returns the new totals, not the amounts added. The caller
// must hold _mutex, pass a valid tier and have ruled out a repeated order. For tier 2, jewel and
// vipexp each rise by 680, vipday by 0, and bit 2 (value 4) is set in the flags.
json GameLogic::creditLocked(int tier, const std::string& orderId) {
    const Product& product = products()[static_cast<std::size_t>(tier)];
    json& status = _record["status"];
    status["jewel"] = number(status, "jewel") + product.diamonds;
    status["vipexp"] = number(status, "vipexp") + product.diamonds;
    status["vipday"] = number(status, "vipday") + product.vipDays;
    status["firstpurchaseflags"] = number(status, "firstpurchaseflags") | (1 << tier);
    _creditedOrders.push_back(orderId);
    return {{"jewel", status["jewel"]},
            {"vipday", status["vipday"]},
            {"vipexp", status["vipexp"]},
            {"firstpurchaseflags", status["firstpurchaseflags"]}};
}

// The receipt is the billing service's purchase data; it counts once its
// signature holds, its product is ours and its order is new.
DevReply GameLogic::purchaseCheck(const json& request) {
    DevReply refused;
    refused.body = errnoBody(kPurchaseInvalid);
    const std::string data = request.is_object() ? text(request, "checkcodeandroid") : std::string();
    const std::string signature = request.is_object() ? text(request, "signature") : std::string();
    // The signature is checked over the exact string received, before that string is parsed.
    if (data.empty() || !_verifier.verify(data, signature)) return refused;
    const json purchase = json::parse(data, nullptr, false);
    if (purchase.is_discarded() || !purchase.is_object()) return refused;
    const int tier = tierOf(text(purchase, "productId"));
    const std::string order = text(purchase, "orderId");
    if (tier < 0 || order.empty()) return refused;
    std::lock_guard<std::mutex> lock(_mutex);
    // insert() reports whether the order was new, so test and registration are one step under the
    // lock and a repeated receipt is refused without a second credit.
    if (!_seenOrders.insert(order).second) return refused;
    DevReply reply;
    reply.body = creditLocked(tier, order);
    return reply;
}

// Credits an order that has no client request behind it and pushes the new balances under the
// purchase id to all open sessions. With the server stopped the credit still counts, but nothing
// is sent.
bool GameLogic::completePublisherOrder(const std::string& productId) {
    const int tier = tierOf(productId);
    if (tier < 0) return false;
    json balances;
    {
        // The lock must end before push_all, which waits for the server thread; a handler there
        // could be waiting for this same mutex, and neither would go on. For the same reason this
        // method can't be called from a handler.
        std::lock_guard<std::mutex> lock(_mutex);
        const std::string order = "orvix-" + std::to_string(++_publisherOrders);
        _seenOrders.insert(order);
        balances = creditLocked(tier, order);
    }
    _server.push_all(kPurchaseCheck, balances);
    return true;
}

// Returns a copy in crediting order, holding both receipt orders and generated ones such as
// "orvix-1".
std::vector<std::string> GameLogic::creditedOrders() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _creditedOrders;
}

DevReply GameLogic::askEnergy(const json&) {
    std::lock_guard<std::mutex> lock(_mutex);
    const json& status = _record["status"];
    DevReply reply;
    // Fields missing from status are sent as 0, and a missing timer_array as an empty array.
    reply.body = {{"energy", number(status, "energy")},
                  {"energytime", number(status, "energytime")},
                  {"skillpoint", number(status, "skillpoint")},
                  {"skillcd", number(status, "skillcd")},
                  {"timer_array", status.value("timer_array", json::array())}};
    return reply;
}

DevReply GameLogic::enterArea(const json& request) {
    std::lock_guard<std::mutex> lock(_mutex);
    // Recorded before the scripted error is looked up, so refused requests are listed too.
    _enteredAreas.push_back(request);
    DevReply reply;
    auto scripted = _record.find("enterareaerrno");
    // Any integer counts as scripted, so a value of 0 is sent as {"errno": 0} and not as an empty
    // object.
    if (scripted != _record.end() && scripted->is_number_integer()) {
        reply.body = errnoBody(scripted->get<int>());
        return reply;
    }
    reply.body = json::object();
    return reply;
}

std::vector<json> GameLogic::enteredAreas() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _enteredAreas;
}

// Returns a copy, so the caller can read it while handlers go on changing the original.
json GameLogic::record() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _record;
}

std::vector<int> GameLogic::statusLanguages() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _statusLanguages;
}

int GameLogic::createdAccounts() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _createdAccounts;
}

std::string GameLogic::playerName() const {
    std::lock_guard<std::mutex> lock(_mutex);
    // In a const method operator[] on a missing key is undefined behaviour, so contains() has to
    // come first.
    return _record.contains("status") ? text(_record["status"], "nickname") : std::string();
}

}  // namespace devserver
