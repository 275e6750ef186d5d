#pragma once
// The game's only door to the game server. Requests go out as VariantMaps
// turned into JSON; replies are polled by id and read back as VariantMaps.
// The facade also turns the transport's waiting and kick states into the
// connecting overlay and the fatal dialog (every second), takes the server's
// pushes (every second, once started) and keeps the server, account and
// notice lists for the start-up screens and the hub.
//
// Ownership: getInstance() creates the process-wide facade on first use and
// never destroys it. The facade owns the body of the last reply taken (and of
// the request it answers) until the next take replaces it; callers copy what
// they keep. The registered event sinks and settings source are not owned and
// must outlive their registration. Main thread only.
//
// JSON rules (both directions, on the wire and in the program):
//  - JSON integers become 32-bit ints; an integer outside that range, or a
//    number written with a fraction or an exponent, becomes a double;
//  - JSON nulls are left out (in a map the key stays absent, in a list the
//    later elements move up one place);
//  - an empty map is written as JSON null, an empty list as [];
//  - a null inside a list is written as null; a trailing one shortens the
//    array; object members come out in ascending byte order of their keys;
//  - text that does not parse gives an empty map and a log line.

#include <json/value.h>

#include <memory>
#include <string>

#include "Network/MsgCatalogue.h"
#include "Network/NetPlayerEvents.h"
#include "Network/NetSceneEvents.h"
#include "Network/NetSettingsSource.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"

class message;
namespace engine {
class Scheduler;
}

class NetManager : public engine::Ref {
public:
    // The process-wide facade; created (and its one-second supervision check
    // scheduled) on the first call.
    static NetManager* getInstance();

    // Schedules managerCheck every second, not paused, on the given
    // scheduler (null: the director's). Tests build their own instances over
    // their own scheduler; the destructor unschedules both checks.
    explicit NetManager(engine::Scheduler* scheduler = nullptr);
    ~NetManager() override;
    NetManager(const NetManager&) = delete;
    NetManager& operator=(const NetManager&) = delete;

    // --- event sinks (null restores the built-in stand-in) ---
    void setSceneEvents(NetSceneEvents* events);
    void setPlayerEvents(NetPlayerEvents* events);
    void setSettingsSource(NetSettingsSource* source);

    // --- messages and replies ---
    // Each reply reaches the request it answers (the frame's sequence number
    // ties them). A request sent with sendMessage is answered to polls by id
    // alone, as long as no newer request of the same id was sent that way; a
    // request sent with sendRequest is answered only to polls holding its
    // ticket, until releaseRequest gives it up. A reply to a request answered
    // already, superseded, given up or lost (a second copy, a late reply) is
    // dropped (logged), never handed to a later one. Pushes, pseudo replies
    // and replies naming a number the connection never stamped go to polls
    // by id, with or without a ticket.
    //
    // 1 when the request was written or parked by the transport, 0 when there
    // is no connection with socketId (also before connectSocket).
    int sendMessage(_MsgEnum id, const engine::VariantMap& body);
    int sendMessage(_MsgEnum id);
    // The same send; the ticket (the request's sequence number, never 0)
    // that takes its reply, or 0 when nothing was sent.
    uint32_t sendRequest(_MsgEnum id, const engine::VariantMap& body);
    // The ticket's owner no longer waits: its reply is dropped, queued or
    // still to come. 0 and unknown tickets are ignored.
    void releaseRequest(uint32_t ticket);
    // 1 when a message of that id that this poll may take is queued; no
    // state change. Ticket 0: a poll by id alone.
    int newMessage(_MsgEnum id, uint32_t ticket = 0);
    // Takes the newest queued message of that id that this poll may take:
    // 1 taken; 0 nothing queued (fields unchanged) or the body carried a
    // fatal "errno" 101..105 (the fatal dialog is raised and the fields
    // describe the reply all the same).
    int receieveMessage(_MsgEnum id, uint32_t ticket = 0);
    engine::VariantMap& getReceieveBody() { return _receieveBody; }
    engine::VariantMap& getReceieveSendBody() { return _receieveSendBody; }
    _MsgEnum getReceievePara() const { return _receievePara; }
    // Raises FATAL_DIALOG_NUMBER for "errno" 101..105 in the last body.
    bool checkFatalError();

    // --- JSON <-> values (see the rules above) ---
    static engine::VariantMap jsonToMap(const Json::Value& value);
    static engine::VariantList jsonToVector(const Json::Value& value);
    static Json::Value mapToJson(const engine::VariantMap& map);
    static Json::Value vectorToJson(const engine::VariantList& list);
    // Parses a body text. False (and a null value) when it does not parse;
    // jsoncpp's exceptions end here.
    static bool parseJson(const std::string& text, Json::Value* out);
    // parseJson then jsonToMap; an empty map (and a log line) on bad text.
    static engine::VariantMap jsonTextToMap(const std::string& text);
    // The request text: "" when the JSON value is empty (null, [] or {}),
    // else the compact text followed by a line feed.
    static std::string mapToRequestText(const engine::VariantMap& body);
    // Compact text for log lines, credential values ("pwd", "token",
    // "gm_login_str", at any depth) replaced by a mask.
    static std::string maskedBodyText(const engine::VariantMap& body);

    // --- connection and supervision ---
    // Every second: waiting -> connecting overlay, normal -> overlay removed,
    // kick -> fatal dialog.
    void managerCheck(float dt);
    // Empties the message stores and opens the game connection to socketIp
    // and socketPort (both converted from GB2312 first).
    void connectSocket();
    // Asks the chosen server's gate; the answer arrives as MSG_GATE_CONFIG.
    void connectPHP();
    // Fetches the server list; the answer arrives as MSG_SERVER_LIST.
    void connectServerPHP();
    int setServerByUID(int uid);
    int getServerUID();
    void checkGameCenterID(const std::string& id);
    // net_state / login_state of the game connection, 0 when there is none.
    int getNetState();
    int getUserState();
    std::string getDownloadURL();
    // Empties every message store, sets the waiting state to normal and
    // closes the game connection; socketId keeps its value.
    void resetNetManager();
    void setSocketIp(const std::string& ip) { _socketIp = ip; }
    void setSocketPort(const std::string& port) { _socketPort = port; }
    const std::string& getSocketIp() const { return _socketIp; }
    const std::string& getSocketPort() const { return _socketPort; }
    int getSocketId() const { return _socketId; }
    // The maintenance password of "Maintain.Password" (key
    // "MAINTAIN_PASSWORD") in the writable path; "" when absent.
    std::string readMaintainPassword();
    // "" when the converter cannot be opened or the text is not GB2312.
    static std::string convertGb2312ToUtf8(const std::string& text);

    // --- server and account lists ---
    void setServerInfoList(const engine::VariantList& list) { _serverInfoList = list; }
    engine::VariantList getServerInfoList() const { return _serverInfoList; }
    int isServerIDExist(int id) const;
    int getServerStateByServerID(int id) const;
    engine::VariantMap getServerInfoByServerID(int id) const;
    engine::VariantMap getRecommendServerInfo() const;
    std::string getServerNameByServerID(int id) const;
    void setGameCenterAccount(const engine::VariantList& list) { _gameCenterAccount = list; }
    engine::VariantList getGameCenterAccount() const { return _gameCenterAccount; }
    void clearGameCenterAccount() { _gameCenterAccount.clear(); }
    int isGamecenterExistOnServer(int id) const;
    void setSelcetedServerName(const std::string& name) { _selectedServerName = name; }
    const std::string& getSelectedServerName() const { return _selectedServerName; }

    // --- notice board ---
    void setNoticeBgName(const std::string& name) { _noticeBgName = name; }
    const std::string& getNoticeBgName() const { return _noticeBgName; }
    void setupGameNoticeList(const engine::VariantList& list) { _gameNoticeList = list; }
    const engine::VariantList& getGameNoticeList() const { return _gameNoticeList; }
    // Out-of-range indexes read as "" and as read.
    std::string getNoticeContentAt(int index) const;
    std::string getSubNoticeContentAt(int index) const;
    bool isNoticeReadAt(int index) const;
    void setNoticeReadAt(int index);
    bool isAllNoticeRead() const;

    // --- push check ---
    // Schedules notifyCheck every second (once while on); true either way.
    bool startNotifyTimer();
    void stopNotifyTimer();
    bool isNotifyTimerOn() const { return _isNotifyTimerOn; }
    // One pass over the kept pushes, each id at most once, in fixed order.
    void notifyCheck(float dt);

private:
    class StandInScene;
    class StandInPlayer;
    class StandInSettings;

    NetSceneEvents& scene() { return _scene ? *_scene : *_standInScene; }
    NetPlayerEvents& player() { return _player ? *_player : *_standInPlayer; }
    NetSettingsSource& settings() { return _settings ? *_settings : *_standInSettings; }
    // Takes the newest queued message of that id; its body parsed into *body.
    bool takeMessage(_MsgEnum id, engine::VariantMap* body);
    // Encodes, logs and hands the request to the transport; its sequence
    // number, or 0 when it was not sent.
    uint32_t send(_MsgEnum id, const engine::VariantMap& body, bool owned);
    void takePurchasePush();
    const engine::VariantMap* noticeAt(int index) const;
    const engine::VariantMap* serverEntry(int id) const;

    engine::Scheduler* _scheduler = nullptr;

    int _socketId = -1;
    std::string _socketIp;
    std::string _socketPort;
    std::string _noticeBgName;
    std::string _selectedServerName;
    _MsgEnum _receievePara = static_cast<_MsgEnum>(0);
    engine::VariantMap _receieveBody;
    engine::VariantMap _receieveSendBody;
    bool _isNotifyTimerOn = false;
    engine::VariantList _serverInfoList;
    engine::VariantList _gameCenterAccount;
    engine::VariantList _gameNoticeList;

    NetSceneEvents* _scene = nullptr;
    NetPlayerEvents* _player = nullptr;
    NetSettingsSource* _settings = nullptr;
    std::unique_ptr<NetSceneEvents> _standInScene;
    std::unique_ptr<NetPlayerEvents> _standInPlayer;
    std::unique_ptr<NetSettingsSource> _standInSettings;
};
