/*
 * Drives the start-up as a machine stepped once per frame: a step sends a request, and a later one
 * polls for its reply, stores it and sends the next. Steps 0 and 1 ask the gate, whose answer
 * leads to a notice screen, to a data download (step 3, then back to 0) or to the socket
 * connection (7, 5, 6). From step 16 on the player's data is loaded piece by piece until step 21
 * starts the game. Step numbers are labels, not an order, and at numbers without a case the
 * machine rests until the step is changed.
 */
#include "Startup/InitNode.h"

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/RiftManager.h"
#include "Network/MsgCatalogue.h"
#include "Network/NetEnums.h"
#include "Network/NetManager.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/AchievementManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Startup/InitLoadingLayer.h"
#include "Startup/InitScene.h"
#include "Tutorial/TutorialManager.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"

using engine::lookup;
using engine::VariantMap;

namespace {

const engine::VariantList& listOf(const VariantMap& body, const char* key) { return lookup(body, key).asList(); }

std::string part(const std::vector<std::string>& parts, std::size_t index) {
    // A missing part reads as empty, so "1.2" and "1.2.0" differ in the third part instead of
    // running past the end.
    return index < parts.size() ? parts[index] : std::string();
}

}  // namespace

InitNode::~InitNode() = default;

bool InitNode::init() {
    if (!engine::Node::init()) return false;
    scheduleUpdate();
    _step = 0;
    _nickname.clear();
    _downloadDone = false;
    _isForceLocal = false;
    _isForceGameCenter = false;
    // Shares the node's address, not the node: the holder dies with the node, and weak copies of
    // it then fail to lock.
    _alive = std::make_shared<InitNode*>(this);
    // Stays off throughout the start-up; step 21 turns it on again once the game has started.
    NetManager::getInstance()->stopNotifyTimer();
    return true;
}

void InitNode::update(float) { runStep(); }

void InitNode::setStep(int step) {
    ENGINE_LOG("start-up step %d", step);
    _step = step;
    _stepTrace.push_back(step);
}

void InitNode::setLoadingState(int state) {
    if (_loadingLayer) _loadingLayer->setLoadingState(state);
}

// False means nothing has arrived yet: the caller stays in its step and asks again on the next
// frame. The body is written just when true is returned.
bool InitNode::takeReply(int id, VariantMap* body) {
    NetManager* net = NetManager::getInstance();
    const auto msg = static_cast<_MsgEnum>(id);
    if (!net->newMessage(msg) || !net->receieveMessage(msg)) return false;
    *body = net->getReceieveBody();
    return true;
}

bool InitNode::stopOnErrno(const VariantMap& body) {
    // errno 0 is the server's way of saying success.
    const int number = lookup(body, "errno").asInt();
    if (number == 0) return false;
    ENGINE_WARN("start-up step %d: reply carries errno %d", _step, number);
    // Halted before the dialog comes up. The true that follows makes the caller break off before
    // it stores the reply or sends the next request.
    halt();
    SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
    return true;
}

void InitNode::sendPlayerStatus() {
    VariantMap body;
    body["language"] = AccountManager::sharedAccountManager()->getLanguage();
    NetManager::getInstance()->sendMessage(MSG_PLAYER_STATUS, body);
}

void InitNode::showNickNameInput() {
    setStep(11);
    if (_scene) _scene->showIntroduceLayer();
}

void InitNode::nickNameSelect(const std::string& name) { _nickname = name; }

// Returns 1 when the first or second part differs, 2 when just the third does, and 0 when all
// three agree. Against "1.2.3", "1.3.3" gives 1 and "1.2.4" gives 2. Parts are compared as text
// and for difference alone, so an older remote version counts as a change as well.
int InitNode::compareVersions(const std::string& local, const std::string& remote) {
    const std::vector<std::string> a = DataManager::split(local, ".");
    const std::vector<std::string> b = DataManager::split(remote, ".");
    if (part(a, 0) != part(b, 0) || part(a, 1) != part(b, 1)) return 1;
    if (part(a, 2) != part(b, 2)) return 2;
    return 0;
}

int InitNode::checkGameUpdate(VariantMap& gateReply) {
    return compareVersions(AccountManager::sharedAccountManager()->getGameVersion(),
                           lookup(gateReply, "ver").asString());
}

void InitNode::gateDecision(VariantMap& body) {
    const int type = lookup(body, "noticetype").asInt();
    NetManager* net = NetManager::getInstance();
    switch (type) {
        // The step stays at 1 behind the maintenance screen, as it does behind the update screen
        // below.
        case NOTICE_TYPE_MAINTENANCE:
            if (_scene) _scene->showMaintainLayer();
            return;
        case NOTICE_TYPE_UPDATE: {
            const int update = checkGameUpdate(body);
            if (update == 1) {
                if (_scene) _scene->showUpateLayer(lookup(body, "url").asString());
                return;
            }
            if (update == 2) {
                // Remembered until the archive has been unpacked, when it becomes the recorded
                // version.
                _newDataVersion = lookup(body, "ver").asString();
                startDownload();
                return;
            }
            break;  // same version: nothing would ever move the machine on
        }
        case NOTICE_TYPE_CONNECT:
            setLoadingState(3);
            // Address and port have to be set before connectSocket uses them; step 7 then waits
            // for the connected state.
            net->setSocketIp(lookup(body, "ip").asString());
            net->setSocketPort(lookup(body, "port").asString());
            net->connectSocket();
            net->setNoticeBgName(lookup(body, "picturename").asString());
            setStep(7);
            return;
        default:
            // An errno in an unknown answer is reported under its own number; with errno 0 the
            // general network error below is shown.
            if (stopOnErrno(body)) return;
            break;
    }
    ENGINE_WARN("gate answer leaves no next step (noticetype %d)", type);
    halt();
    SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, R_NETWORK_ERROR);
}

void InitNode::startDownload() {
    // Cleared before the request goes out, so step 3 cannot mistake an earlier download for this
    // one.
    _downloadDone = false;
    const std::string url = NetManager::getInstance()->getDownloadURL();
    ENGINE_LOG("downloading data %s from %s", _newDataVersion.c_str(), url.c_str());
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::GET);
    std::weak_ptr<InitNode*> alive = _alive;
    request->setResponseCallback([alive](engine::HttpClient* client, engine::HttpResponse* response) {
        // The reply may arrive after the node is gone; the lock then fails and the reply is
        // dropped instead of reaching a dead object.
        if (auto node = alive.lock()) (*node)->onHttpRequestCompleted(client, response);
    });
    engine::HttpClient::getInstance()->send(request);
    setStep(3);
}

void InitNode::onHttpRequestCompleted(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response || !response->isSucceed()) {
        ENGINE_WARN("data download failed: %s", response ? response->getErrorBuffer() : "no response");
        // Back to the gate request, so a failed download repeats the whole exchange, not just the
        // transfer.
        setStep(0);
        return;
    }
    const std::vector<char>& data = *response->getResponseData();
    const std::string path = DataManager::getFileFullPath(kArchiveName);
    // A half-written archive must never be unpacked: write aside, then rename.
    _archiveWritten =
        engine::FileUtils::getInstance().writeFileAtomically(std::string_view(data.data(), data.size()), path);
    // Fetching again would fail the same way (a full disk) with nothing on
    // screen: the unpack step reports it instead.
    if (!_archiveWritten) ENGINE_WARN("cannot write %s", path.c_str());
    // Set even when the write failed, since step 3 waits for this flag and would otherwise never
    // get to report the error.
    _downloadDone = true;
}

void InitNode::unpackAndRecord() {
    // Step 3 comes here on every frame. Clearing the flag right after the test makes one download
    // lead to one attempt at unpacking.
    if (!_downloadDone) return;
    _downloadDone = false;
    // An older archive may still lie in place of the one that was not written.
    if (!_archiveWritten || !DataManager::getInstance()->unZipFiles()) {
        halt();
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, R_UNZIP_FAILED);
        return;
    }
    AccountManager* account = AccountManager::sharedAccountManager();
    // Recorded just after the unpacking succeeded: a version saved earlier would let the next
    // start believe that the data is already there. Step 0 then asks the gate again, this time
    // with the new version.
    account->setGameVersion(_newDataVersion);
    account->saveData();
    DataManager::getInstance()->resetDefaultConfigFiles();
    setStep(0);
}

void InitNode::runStep() {
    NetManager* net = NetManager::getInstance();
    PlayerManager* player = PlayerManager::getInstance();
    VariantMap body;
    switch (_step) {
        case 0:
            net->connectPHP();
            setLoadingState(1);
            setStep(1);
            break;
        case 1:
            if (takeReply(MSG_GATE_CONFIG, &body)) gateDecision(body);
            break;
        case 3:
            unpackAndRecord();
            break;
        case 5:
            setLoadingState(5);
            DataManager::getInstance()->loadDefaultConfigFiles();
            setStep(6);
            break;
        case 7:
            // Until the socket is connected nothing changes and the test is repeated on the next
            // frame.
            if (net->getNetState() == NET_STATE_CONNECTED) {
                setLoadingState(4);
                setStep(5);
            }
            break;
        case 16:
            // The pattern of all the loading steps: the short-circuit reads the errno just when a
            // reply has arrived, and either condition leaves the step before any manager is
            // touched. The next request goes out after this reply is stored, so one is under way
            // at a time.
            if (!takeReply(MSG_PLAYER_STATUS, &body) || stopOnErrno(body)) break;
            player->loadPlayerStatus(body);
            TutorialManager::getInstance()->resetPlist();
            TutorialManager::getInstance()->resetTutorialManager();
            net->sendMessage(MSG_RIFT_TEAM_INFO);
            ThirdPartySDKManager::getInstance()->enterGame();
            setStep(17);
            break;
        case 17:
            if (!takeReply(MSG_RIFT_TEAM_INFO, &body) || stopOnErrno(body)) break;
            RiftManager::getInstance()->loadTeamRiftInfo(body);
            net->sendMessage(MSG_MAIL_LIST);
            setStep(18);
            break;
        case 18:
            if (!takeReply(MSG_MAIL_LIST, &body) || stopOnErrno(body)) break;
            PlayerManager::getInstance()->setupMailList(listOf(body, "list"));
            net->sendMessage(MSG_FRIEND_LIST);
            setStep(19);
            break;
        case 19:
            if (!takeReply(MSG_FRIEND_LIST, &body) || stopOnErrno(body)) break;
            PlayerManager::getInstance()->setupFriendList(listOf(body, "list"));
            net->sendMessage(MSG_FACEBOOK_FRIEND_LIST);
            // The numbers do not follow the order of play: from here it goes 25, 20, 22, 23 and
            // 27, with 21 as the last step.
            setStep(25);
            break;
        case 25:
            if (!takeReply(MSG_FACEBOOK_FRIEND_LIST, &body) || stopOnErrno(body)) break;
            PlayerManager::getInstance()->setupFacebookFriendList(listOf(body, "facebookfriendlist"));
            net->sendMessage(MSG_ACHIEVEMENT_LIST);
            setStep(20);
            break;
        case 20:
            if (!takeReply(MSG_ACHIEVEMENT_LIST, &body) || stopOnErrno(body)) break;
            AchievementManager::getInstance()->setupAchievementStep(listOf(body, "achievementlist"));
            AchievementManager::getInstance()->setupRewardStep(listOf(body, "rewardlist"));
            net->sendMessage(MSG_NOTICE_LIST);
            setStep(22);
            break;
        case 22:
            if (!takeReply(MSG_NOTICE_LIST, &body) || stopOnErrno(body)) break;
            net->setupGameNoticeList(listOf(body, "list"));
            net->sendMessage(MSG_LOGIN_BONUS_STATE);
            setStep(23);
            break;
        case 23:
            if (!takeReply(MSG_LOGIN_BONUS_STATE, &body) || stopOnErrno(body)) break;
            player->setIsFirstLogin(lookup(body, "isget").asBool());
            // There is no case 27, so the machine rests here and step 21 has to be set from
            // outside this switch.
            setStep(27);
            break;
        case 21:
            if (!takeReply(MSG_QUEST_LIST, &body) || stopOnErrno(body)) break;
            DailyQuestManager::getInstance()->setupQuestInfoList(listOf(body, "list"));
            // Cleared before startGame, because the scene switch reads these back targets through
            // the game mode hooks.
            AdventureManager::getInstance()->resetAdvBack();
            SceneManager::getInstance()->startGame();
            net->startNotifyTimer();
            break;
        // Enters the chain at step 16 with a fresh status request, skipping the gate, the download
        // and the loading of the config files.
        case kReEnterStep:
            sendPlayerStatus();
            setLoadingState(9);
            setStep(16);
            break;
        default:
            break;
    }
}
