/*
 * Runs the Facebook sign-in, friend list and pictures by calling the plugin and polling its
 * answers on the scheduler. A sign-in goes from startLogin through update to
 * sessionStateChangedWithSession, which picks the user-detail step with or without the account
 * check; on success that step starts the friend poll, and requestFriendInfo reports the result to
 * the delegate. The two polls share one wait counter, so each start and end sets it to zero.
 * Pictures take a separate path: texture cache first, then one HTTP download at a time per id,
 * offered to the waiting receivers.
 */
#include "Platform/FacebookControllerForAndroid.h"

#include <algorithm>
#include <cstdio>

#include "Core/LocalizationManager.h"
#include "Network/NetManager.h"
#include "Platform/FacebookIconReceiver.h"
#include "Platform/FacebookInterface.h"
#include "Platform/PlatformHost.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"
#include "engine/controls/Image.h"
#include "engine/controls/Texture2D.h"
#include "engine/controls/TextureCache.h"
#include "engine/network/HttpClient.h"
#include "engine/network/HttpRequest.h"
#include "engine/network/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "host/HostClasses.h"

namespace {

engine::Scheduler* scheduler() { return engine::Director::getInstance()->getScheduler(); }

bool ready(const std::string& flag) { return flag == FacebookInterface::kTrue; }

}  // namespace

// ------------------------------------------------------------------ sign-in

void FacebookControllerForAndroid::startLogin(bool bind) {
    _inRequest = true;
    // Kept for update, since the choice between the checked and unchecked path is made only when
    // the poll ends.
    _bindLogin = bind;
    _waitTime = 0.0f;
    FacebookInterface::login(0, "login");
    scheduler()->schedule([this](float dt) { update(dt); }, this, 0.0f, false, kLoginPollKey);
    _inRequest = false;
}

void FacebookControllerForAndroid::openSessionNoBind() { startLogin(false); }

void FacebookControllerForAndroid::openSessionBinded() {
    _status = FacebookInterface::getStatus(1);
    _userInfoOK = FacebookInterface::getIsUserInfoOK(0);
    if (_status != FacebookInterface::kOpened || !ready(_userInfoOK)) {
        startLogin(true);
        return;
    }
    fetchUserDetailsWithCheck();
}

void FacebookControllerForAndroid::changeAccount() {
    // Logging out first matters because update accepts whatever session the plugin reports as
    // open, which could still be the old account.
    FacebookInterface::logout(1);
    startLogin(true);
}

void FacebookControllerForAndroid::update(float dt) {
    _userInfoOK = FacebookInterface::getIsUserInfoOK(0);
    _status = FacebookInterface::getStatus(1);
    _waitTime += dt;
    bool succeeded = false;
    // Readiness counts only while the wait is within kLoginWait. The first tick past it ends the
    // poll as failed, even if the texts turned ready on that tick.
    if (_waitTime <= kLoginWait) {
        if (!ready(_userInfoOK) || _status != FacebookInterface::kOpened) return;
        succeeded = true;
    }
    _waitTime = 0.0f;
    // The poll and its bind flag are cleared before the outcome is reported, because a delegate
    // told of a failure may start another login. Unscheduling afterwards would remove that new
    // poll, which uses the same key.
    scheduler()->unschedule(kLoginPollKey, this);
    const bool bind = _bindLogin;
    _bindLogin = false;
    sessionStateChangedWithSession(succeeded, bind);
}

void FacebookControllerForAndroid::sessionStateChangedWithSession(bool succeeded, bool bind) {
    if (!succeeded) {
        ENGINE_WARN("Facebook sign-in not confirmed within %.0f s", kLoginWait);
        _sessionOpen = false;
        FacebookInterface::logout(1);
        requestHandleWithState(FACEBOOK_STATE_LOGIN_FAILED);
        return;
    }
    _sessionOpen = true;
    if (bind)
        fetchUserDetailsWithCheck();
    else
        fetchUserDetailsNoCheck();
}

void FacebookControllerForAndroid::fetchUserDetailsNoCheck() {
    // Takes the signed-in user without comparing it with the player's bound id, so success gives
    // ACCOUNT_TYPE_NEW. The flags are read again because this can also be called without a
    // preceding poll.
    _inRequest = true;
    _userInfoOK = FacebookInterface::getIsUserInfoOK(0);
    _status = FacebookInterface::getStatus(1);
    if (!ready(_userInfoOK) || _status != FacebookInterface::kOpened) {
        _sessionOpen = false;
        requestHandleWithState(FACEBOOK_STATE_LOGIN_FAILED);
    } else {
        _sessionOpen = true;
        _accountType = ACCOUNT_TYPE_NEW;
        _userId = FacebookInterface::getUserInfo(0);
        _userName = FacebookInterface::getUserInfo(1);
        scheduleFriendPoll();
    }
    _inRequest = false;
}

void FacebookControllerForAndroid::fetchUserDetailsWithCheck() {
    // Needs the user-info response flag instead of the opened status that the unchecked variant
    // tests. A failure returns before the friend poll starts.
    _userInfoOK = FacebookInterface::getIsUserInfoOK(0);
    _userInfoResponseOK = FacebookInterface::getIsUserInfoResponseOK(0);
    if (!ready(_userInfoOK) || !ready(_userInfoResponseOK)) {
        _sessionOpen = false;
        requestHandleWithState(FACEBOOK_STATE_LOGIN_FAILED);
        return;
    }
    _sessionOpen = true;
    _userId = FacebookInterface::getUserInfo(0);
    _userName = FacebookInterface::getUserInfo(1);
    checkUserInfo(_userId);
    scheduleFriendPoll();
}

void FacebookControllerForAndroid::checkUserInfo(const std::string& userId) {
    _accountType = userId == PlayerManager::getInstance()->getFacebookID() ? ACCOUNT_TYPE_SAME : ACCOUNT_TYPE_DIFFERENT;
}

// ------------------------------------------------------------------ friends

void FacebookControllerForAndroid::scheduleFriendPoll() {
    _waitTime = 0.0f;
    scheduler()->schedule([this](float dt) { updateFriends(dt); }, this, kFriendPollInterval, false, kFriendPollKey);
}

void FacebookControllerForAndroid::updateFriends(float dt) {
    _friendInfoOK = FacebookInterface::getIsUserFriendInfoOK(0);
    _friendInfoResponseOK = FacebookInterface::getIsUserFriendInfoResponseOK(0);
    _waitTime += dt;
    // Both ready info and an expired wait end the poll. requestFriendInfo reads the flags afresh
    // and decides between success and failure, so a timeout is not reported from here.
    if (_waitTime <= kFriendWait && !ready(_friendInfoOK)) return;
    _waitTime = 0.0f;
    scheduler()->unschedule(kFriendPollKey, this);
    requestFriendInfo();
}

void FacebookControllerForAndroid::requestFriendInfo() {
    // Cleared first, so the failures below leave an empty list instead of the previous friends.
    _friends.clear();
    _friendInfoOK = FacebookInterface::getIsUserFriendInfoOK(0);
    _friendInfoResponseOK = FacebookInterface::getIsUserFriendInfoResponseOK(0);
    const std::string text = FacebookInterface::getFacebookFriends(0);
    if (!ready(_friendInfoResponseOK)) {
        requestHandleWithState(FACEBOOK_STATE_FRIENDS_FAILED);
        return;
    }
    // With the response ready but the info flag not set or the text empty, the list stays empty
    // and the read still counts as done.
    if (ready(_friendInfoOK) && !text.empty()) {
        Json::Value parsed;
        if (!NetManager::parseJson(text, &parsed) || !parsed.isArray()) {
            ENGINE_WARN("the Facebook friend list is not a JSON array");
            requestHandleWithState(FACEBOOK_STATE_FRIENDS_FAILED);
            return;
        }
        const engine::VariantList entries = NetManager::jsonToVector(parsed);
        // The limit counts entries read, not ids kept: of 60 entries the first 50 are read, and if
        // 3 of those lack a string or integer id, 47 friends remain.
        for (std::size_t i = 0; i < entries.size() && static_cast<int>(i) < kMaxFriends; ++i) {
            const engine::Variant& id = engine::lookup(entries[i].asMap(), "id");
            if (id.isString() || id.isInt()) _friends.emplace_back(id.asString());
        }
        ENGINE_LOG("Facebook friends: %zu entries, %zu kept", entries.size(), _friends.size());
    }
    requestHandleWithState(FACEBOOK_STATE_FRIENDS_READ);
}

void FacebookControllerForAndroid::clearSession() {
    FacebookController::clearSession();
    _bindLogin = false;
    FacebookInterface::logout(1);
}

// -------------------------------------------------------- share and web pages

void FacebookControllerForAndroid::inviteFriends() {
    LocalizationManager* texts = LocalizationManager::getInstance();
    PlatformHost::callStatic(host::kMainActivityClass, "shareToFb",
                             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                             {host::HostValue(texts->getLocalStringByKey("FACEBOOK_SHARE_LINK_SEA")),
                              host::HostValue(texts->getLocalStringByKey("FACEBOOK_SHARE_CAPTION_SEA")),
                              host::HostValue(texts->getLocalStringByKey("FACEBOOK_SHARE_DESCRIPTION_SEA")),
                              host::HostValue(texts->getLocalStringByKey("FACEBOOK_SHARE_PICTURE_SEA"))});
}

void FacebookControllerForAndroid::openURL(const std::string& url) {
    if (!getSettings().opensPage(url)) {
        ENGINE_WARN("refused to open a web address outside the social network's configured hosts");
        return;
    }
    FacebookInterface::openUrl(url);
}

// ----------------------------------------------------------------- pictures

void FacebookControllerForAndroid::setFrameOfFacebookIcon(FacebookIconReceiver* receiver,
                                                          const std::string& facebookId) {
    ENGINE_ASSERT(receiver != nullptr);
    if (!receiver) return;
    if (!isFacebookID(facebookId)) {
        ENGINE_WARN("no picture for a Facebook id that is not 1 to 32 digits");
        return;
    }
    // Downloaded pictures are cached under the bare id, so a hit is delivered at once and this
    // call does not queue the receiver.
    if (engine::Texture2D* cached = engine::TextureCache::getInstance().getTextureForKey(facebookId)) {
        receiver->notify(facebookId, cached);
        return;
    }
    // The receiver joins before the in-flight test, so a second row asking for an id already being
    // fetched waits for that picture without another request.
    if (std::find(_receivers.begin(), _receivers.end(), receiver) == _receivers.end()) _receivers.push_back(receiver);
    if (_picturesInFlight.count(facebookId)) return;
    const std::string& service = getSettings().pictureService;
    char path[96];
    std::snprintf(path, sizeof path, kPicturePath, facebookId.c_str());
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(service + path);
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setTag(kPictureTag);
    // The id is captured by copy because the caller's string may be gone when the response
    // arrives. Capturing this relies on the controller never being destroyed.
    request->setResponseCallback([this, facebookId](engine::HttpClient*, engine::HttpResponse* response) {
        onPictureCompleted(facebookId, response);
    });
    _picturesInFlight.insert(facebookId);
    engine::HttpClient::getInstance()->send(request);
}

void FacebookControllerForAndroid::onPictureCompleted(const std::string& facebookId, engine::HttpResponse* response) {
    // Erased before any early return, so a later call can try a failed download again.
    _picturesInFlight.erase(facebookId);
    if (!response || !response->isSucceed()) {
        ENGINE_WARN("error buffer: %s", response ? response->getErrorBuffer() : "");
        return;
    }
    ENGINE_LOG("%s completed", kPictureTag);
    const std::vector<char>& data = *response->getResponseData();
    engine::Image image;
    if (!image.initWithImageData(reinterpret_cast<const uint8_t*>(data.data()), data.size())) {
        ENGINE_WARN("a Facebook picture that is not an image was dropped");
        return;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(&image, facebookId);
    if (!texture) return;
    const std::string file = engine::FileUtils::getInstance().getWritablePath() + facebookId + ".png";
    if (!image.saveToFile(file)) ENGINE_WARN("a Facebook picture could not be saved");
    if (!_friendDelegate) return;
    // notify and removeReceiver can change _receivers, so the loop walks a copy and looks each
    // pointer up in the live list before using it.
    const std::vector<FacebookIconReceiver*> waiting = _receivers;
    for (FacebookIconReceiver* receiver : waiting) {
        // A receiver destroyed by an earlier one's notify has left the list.
        if (std::find(_receivers.begin(), _receivers.end(), receiver) == _receivers.end()) continue;
        // The list holds no ids: a waiting receiver is offered whichever picture finishes, and one
        // whose notify returns false stays for a later one.
        if (receiver->notify(facebookId, texture)) removeReceiver(receiver);
    }
}
