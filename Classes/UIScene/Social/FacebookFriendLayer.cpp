/*
 * Drives the Facebook sign-in from the page's side and turns its outcome into a chain of server
 * requests. The controller reports to facebookRequestStateChanged; once the friends are read, the
 * page binds the account or uploads the friend ids at once, and messageReceieved sends the next
 * request from each reply in the chain. The session lives in the controller and the bound account
 * in PlayerManager, and the bar reads both when it is refreshed.
 */
#include "UIScene/Social/FacebookFriendLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "Platform/FacebookController.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Social/FacebookAlertDialog.h"
#include "UIScene/Social/FacebookBar.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

FacebookController* facebook() { return FacebookController::getInstance(); }

// An absent key or a value of another type gives an empty list, so such a reply leaves the player
// with no friends in that list instead of failing.
engine::VariantList listOf(const engine::VariantMap& body, const char* key) {
    auto it = body.find(key);
    return it != body.end() && it->second.isList() ? it->second.asList() : engine::VariantList();
}

}  // namespace

FacebookFriendLayer* FacebookFriendLayer::create() { return engine::createAndInit<FacebookFriendLayer>(); }

// The delegate is cleared only while it is still this page: a newer page may have registered
// itself before this one is destroyed.
FacebookFriendLayer::~FacebookFriendLayer() {
    if (facebook()->getFacebookFriendDelegate() == this) facebook()->setFacebookFriendDelegate(nullptr);
}

void FacebookFriendLayer::setupWithScene(HubScene* scene, int friendType) {
    // This goes past the direct parent's set-up, which would send MSG_FRIEND_ASSIST_INFO in every
    // case. The tab decoration, also done there, is therefore repeated at the end.
    FriendSelectLayer::setupWithScene(scene, friendType);
    facebook()->setFacebookFriendDelegate(this);
    if (auto* bar = dynamic_cast<FacebookBar*>(getChildByTag(kBarTag))) bar->setupWithFacebookFriendLayer(this);
    // A bound account without a session is the one case that waits: it reopens the session first,
    // and the assistants' info is requested at the end of the reply chain. An unbound player, or
    // one with an open session, asks for it now.
    if (!PlayerManager::getInstance()->isFacebookBinded() || facebook()->isSessionOpen()) {
        sendNetMessage(MSG_FRIEND_ASSIST_INFO);
    } else {
        ENGINE_LOG("facebook friends: bound without a session");
        // A request already running reports to this page, its delegate since the lines above, so
        // no second one is started.
        if (!facebook()->getIsInRequest()) facebook()->openSessionBinded();
    }
    applyTabDecoration();
}

void FacebookFriendLayer::loginFacebook() {
    if (busy() || facebook()->getIsInRequest()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (!PlayerManager::getInstance()->isFacebookBinded()) {
        ENGINE_LOG("facebook friends: sign-in");
        facebook()->openSessionNoBind();
    } else {
        ENGINE_LOG("facebook friends: sign-in with the account comparison");
        facebook()->openSessionBinded();
    }
}

void FacebookFriendLayer::facebookRequestStateChanged(int state) {
    switch (state) {
        case FACEBOOK_STATE_FRIENDS_READ:
            ENGINE_LOG("facebook friends: friend list read");
            switch (facebook()->getAccountType()) {
                // A new and a different account are both sent to the server without a question.
                // Whether the account belongs to another player is known only from the bind's
                // reply, which messageReceieved checks.
                case ACCOUNT_TYPE_NEW:
                case ACCOUNT_TYPE_DIFFERENT:
                    ENGINE_LOG("facebook friends: binding the account");
                    bindFacebookAccount();
                    break;
                case ACCOUNT_TYPE_SAME:
                    ENGINE_LOG("facebook friends: the bound account, uploading the friends");
                    refreshFriendList();
                    break;
                default:
                    break;
            }
            return;
        // The state number is passed on where other calls pass an alert type, so these two states
        // must keep the same numbers as the dialog's types for them.
        case FACEBOOK_STATE_DIALOG_FAILED:
        case FACEBOOK_STATE_SHARE_DONE:
            if (auto* hub = dynamic_cast<UIScene*>(getScene()))
                hub->showFacebookAlertDialogWithFacebookFriendLayer(this, state);
            updateFacebookBar();
            handleError();
            return;
        default:
            ENGINE_LOG("facebook friends: controller state %d", state);
            updateFacebookBar();
            handleError();
            return;
    }
}

// Also called by the alert dialog's OK. The stored id and name stay as they are until the server
// accepts the bind, so a refusal needs no undoing.
void FacebookFriendLayer::bindFacebookAccount() {
    ENGINE_LOG("facebook friends: sending the bind");
    sendNetMessage(MSG_BIND_FACEBOOK, engine::VariantMap{{"facebook", facebook()->getFacebookID()},
                                                         {"facebookname", facebook()->getFacebookName()}});
}

void FacebookFriendLayer::refreshFriendList() {
    PlayerManager* player = PlayerManager::getInstance();
    std::string name = player->getFacebookName();
    // With an open session the controller's name wins and also corrects the stored one; without it
    // the stored name is sent. The friend ids come from the controller in both cases.
    if (facebook()->isSessionOpen()) {
        name = facebook()->getFacebookName();
        if (name != player->getFacebookName()) player->setFacebookName(name);
    }
    ENGINE_LOG("facebook friends: uploading %zu friend ids", facebook()->getFriendList().size());
    sendNetMessage(MSG_REFRESH_FACEBOOK_FRIENDS,
                   engine::VariantMap{{"facebookname", name}, {"facebooks", facebook()->getFriendList()}});
}

void FacebookFriendLayer::updateFacebookBar() {
    if (auto* bar = dynamic_cast<FacebookBar*>(getChildByTag(kBarTag))) bar->updateState();
}

// The Facebook tab needs a bound account, so without one the page moves to the game friends. With
// a bound account, or on another tab, nothing changes.
void FacebookFriendLayer::handleError() {
    if (_friendType == kFacebookFriends && !PlayerManager::getInstance()->isFacebookBinded())
        setupWithFriendType(kGameFriends);
}

void FacebookFriendLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap& body = net->getReceieveBody();
    auto error = body.find("errno");
    if (error != body.end() && !error->second.isNull()) {
        const int number = error->second.asInt();
        // These two errors are caught before takeChainReply, which would raise the fatal error
        // dialog for them. As that call is then not reached, the idle state has to be set here.
        if (number == R_FACEBOOK_HAS_USED || number == R_REPERT_BIND_FACEBOOK) {
            setNetState(NET_LAYER_IDLE);
            ENGINE_LOG("facebook friends: the account is bound to another player");
            if (auto* hub = dynamic_cast<UIScene*>(getScene()))
                hub->showFacebookAlertDialogWithFacebookFriendLayer(this, FacebookAlertDialog::kOverLogin);
            // Cleared after the alert is raised, because the alert's set-up reads the signed-in
            // name from the controller.
            facebook()->clearSession();
            updateFacebookBar();
            handleError();
            return;
        }
    }
    if (!takeChainReply()) return;
    PlayerManager* player = PlayerManager::getInstance();
    switch (net->getReceievePara()) {
        case MSG_BIND_FACEBOOK:
            // Stored only now that the bind is accepted, and before the upload, since
            // refreshFriendList compares with the stored name.
            player->setFacebookID(facebook()->getFacebookID());
            player->setFacebookName(facebook()->getFacebookName());
            refreshFriendList();
            break;
        case MSG_REFRESH_FACEBOOK_FRIENDS:
            sendNetMessage(MSG_FRIEND_LIST);
            break;
        case MSG_FRIEND_LIST:
            player->setupFriendList(listOf(body, "list"));
            sendNetMessage(MSG_FACEBOOK_FRIEND_LIST);
            break;
        case MSG_FACEBOOK_FRIEND_LIST:
            player->setupFacebookFriendList(listOf(body, "facebookfriendlist"));
            // The rows and the bar's friend count are both read from PlayerManager, so they are
            // rebuilt after the new list is stored.
            setupWithFriendType(_friendType);
            updateFacebookBar();
            sendNetMessage(MSG_FRIEND_ASSIST_INFO);
            break;
        case MSG_FRIEND_ASSIST_INFO:
            loadFriendAssistInfo(body);
            break;
        default:
            break;
    }
}

void FacebookFriendLayer::changeFacebookAccount() {
    if (busy()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // A login press during a controller request is dropped silently; this one is answered with an
    // alert.
    if (facebook()->getIsInRequest()) {
        if (auto* hub = dynamic_cast<UIScene*>(getScene()))
            hub->showFacebookAlertDialogWithFacebookFriendLayer(this, FacebookAlertDialog::kLoadingData);
        return;
    }
    facebook()->changeAccount();
}

void FacebookFriendLayer::inviteFacebookFriends() {
    if (busy()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // Adds to the parent's invitation the same check for a running request as the account change
    // has.
    if (facebook()->getIsInRequest()) {
        if (auto* hub = dynamic_cast<UIScene*>(getScene()))
            hub->showFacebookAlertDialogWithFacebookFriendLayer(this, FacebookAlertDialog::kLoadingData);
        return;
    }
    facebook()->inviteFriends();
}
