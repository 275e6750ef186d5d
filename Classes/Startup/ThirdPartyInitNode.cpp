/*
 * Drives the SDK log-in as a step machine, with update acting on the current step once per call.
 * Step 6 loads the configuration and sends the log-in, and step 26 takes its answer. A bound
 * account goes straight on, while an unbound one passes through the nickname wait in 11, account
 * creation in 12 and log-in in 14. Both paths meet in playerStatusOrFacebookFriend, which goes to
 * the player status in step 16, directly or by way of the Facebook steps 28 and 29. Steps not
 * handled here fall to the base class.
 */
#include "Startup/ThirdPartyInitNode.h"

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LocalizationManager.h"
#include "Network/MsgCatalogue.h"
#include "Network/NetManager.h"
#include "Platform/FacebookController.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

using engine::lookup;
using engine::VariantMap;

namespace {

// Only the presence of "errno" counts, whatever its value.
bool errnoOf(const VariantMap& body, int* number) {
    // A body with an errno of 0 therefore still counts as a failed reply. Without the key, number
    // is left untouched.
    if (!body.count("errno")) return false;
    *number = lookup(body, "errno").asInt();
    return true;
}

}  // namespace

ThirdPartyInitNode* ThirdPartyInitNode::create() { return engine::createAndInit<ThirdPartyInitNode>(); }

void ThirdPartyInitNode::thirdPartyLogin() {
    ThirdPartySDKManager* sdk = ThirdPartySDKManager::getInstance();
    VariantMap body;
    body["userid"] = sdk->getThirdPartyID();
    body["token"] = sdk->getThirdPartyToken();
    body["time"] = "";
    NetManager::getInstance()->sendMessage(MSG_THIRDPARTY_LOGIN, body);
    // Moving the step on along with the send keeps update from sending the log-in again on the
    // next frame.
    setStep(26);
}

void ThirdPartyInitNode::playerStatusOrFacebookFriend() {
    if (FacebookController::getInstance()->isAccountLogged()) {
        ThirdPartySDKManager::getInstance()->fetchFacebookFriends();
        // The start time has to be set before step 28 begins to poll. With the default of -1.0, a
        // clock reading 10 would look like 11 seconds of waiting and end it at once.
        _friendsWaitStart = engine::clock().now();
        setStep(28);
        return;
    }
    sendPlayerStatus();
    setStep(16);
}

void ThirdPartyInitNode::update(float dt) {
    VariantMap body;
    switch (getStep()) {
        case 6:
            setLoadingState(6);
            DataManager::getInstance()->loadDefaultConfigFiles2();
            PlayerManager::getInstance()->resetPlist();
            SceneManager::getInstance()->setCanLocalNotify(true);
            // This comes last because it leaves step 6, so the loading above runs once for each
            // entry into the step.
            thirdPartyLogin();
            break;
        case 26:
            // While no reply is there the step stays as it is and the next update asks again; the
            // other reply steps work the same way.
            if (takeReply(MSG_THIRDPARTY_LOGIN, &body)) loginResult(body);
            break;
        case 11:
            // An empty nickname means the player has not entered one yet. Once it is set,
            // sendCreateAccount moves to step 12, so the request goes out once.
            if (!getNickname().empty()) sendCreateAccount();
            break;
        case 12:
            if (takeReply(MSG_CREATE_ACCOUNT, &body)) createAccountResult(body);
            break;
        case 14:
            if (takeReply(MSG_LOGIN, &body)) loginReply(body);
            break;
        case 27:
            ThirdPartySDKManager::getInstance()->queryPaymentType();
            NetManager::getInstance()->sendMessage(MSG_QUEST_LIST);
            // Step 21 has no case here, so the next update hands it to the base machine.
            setStep(21);
            break;
        case 28:
            relateFacebook();
            break;
        case 29:
            if (takeReply(MSG_RELATE_FACEBOOK, &body)) relationResult(body);
            break;
        default:
            InitNode::update(dt);
            break;
    }
}

void ThirdPartyInitNode::loginResult(VariantMap& body) {
    int number = 0;
    if (!errnoOf(body, &number)) {
        AccountManager* account = AccountManager::sharedAccountManager();
        // By its integer value, as the connection reads it (true counts as 1).
        if (lookup(body, "isbind").asInt() == 1) {
            // The id is stored and saved before the player status is requested.
            account->setPlayerID(lookup(body, "userid").asInt());
            account->saveData();
            setLoadingState(9);
            playerStatusOrFacebookFriend();
        } else {
            // An unbound SDK account has no player yet, so the stored account data is dropped
            // before the name entry starts.
            clearAccountKeepLanguage();
            showNickNameInput();
        }
        return;
    }
    // The error branches leave the step at 26 with the reply already taken, so the start-up goes
    // no further by itself. This refusal alone also clears the SDK's account details.
    if (number == R_THIRDPARTY_LOGIN_FAILED) {
        ThirdPartySDKManager::getInstance()->clearThirdPartyInfo();
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
    } else if (number == R_PLAYER_EXCEED) {
        SceneManager::getInstance()->showPlayerExceedLayer();
    } else {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
    }
}

void ThirdPartyInitNode::clearAccountKeepLanguage() {
    AccountManager* account = AccountManager::sharedAccountManager();
    // The language has to be read before clearData.
    const int language = account->getLanguage();
    account->clearData();
    account->checkLanguage();
    // With -1 there is nothing to put back, and whatever checkLanguage chose stands. A stored 3,
    // for example, is set again after the clearing, saved, and then applied through checkLocal.
    if (language != -1) {
        account->setLanguage(language);
        account->saveData();
        LocalizationManager::getInstance()->checkLocal();
    }
}

void ThirdPartyInitNode::sendCreateAccount() {
    ThirdPartySDKManager* sdk = ThirdPartySDKManager::getInstance();
    VariantMap body;
    body["nickname"] = getNickname();
    body["name"] = sdk->getThirdPartyID();
    body["token"] = sdk->getThirdPartyToken();
    body["platform"] = kPlatformCode;
    body["platform_desc"] = sdk->getPlatformDesc();
    NetManager::getInstance()->sendMessage(MSG_CREATE_ACCOUNT, body);
    setStep(12);
}

void ThirdPartyInitNode::createAccountResult(VariantMap& body) {
    int number = 0;
    if (errnoOf(body, &number)) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
        return;
    }
    const int userId = lookup(body, "userid").asInt();
    // The event is tracked here, on a successful creation, so players whose account already
    // existed do not pass through it.
    ThirdPartySDKManager::getInstance()->trackRegisterEvent(userId);
    // The password is only sent on, never stored.
    VariantMap login;
    // The new player is logged in with the id and password from the creation reply; step 14 then
    // waits for the answer to this second message.
    login["userid"] = userId;
    login["pwd"] = lookup(body, "pwd").asString();
    AccountManager::sharedAccountManager()->setPlayerID(userId);
    NetManager::getInstance()->sendMessage(MSG_LOGIN, login);
    setLoadingState(7);
    setStep(14);
}

void ThirdPartyInitNode::loginReply(VariantMap& body) {
    int number = 0;
    if (!errnoOf(body, &number)) {
        setLoadingState(9);
        // From here a new player follows the same path as a known one.
        playerStatusOrFacebookFriend();
    } else if (number == R_PLAYER_EXCEED) {
        SceneManager::getInstance()->showPlayerExceedLayer();
    } else {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
    }
}

void ThirdPartyInitNode::relateFacebook() {
    FacebookController* facebook = FacebookController::getInstance();
    if (!facebook->isFriendsReceived()) {
        // Step 28 calls this on every update, so returning simply keeps waiting. With a start of
        // 100.0, a clock of 104.9 still waits and 105.0 gives up.
        if (engine::clock().now() - _friendsWaitStart < kFacebookFriendsWait) return;
        // The host never delivered the friends: go on without the relation.
        ENGINE_WARN("no Facebook friend list after %.0f s; starting without the relation", kFacebookFriendsWait);
        facebook->clearFacebookAccount();
        sendPlayerStatus();
        setStep(16);
        return;
    }
    // The name is kept in the member because the account is cleared below, while relationResult
    // may still need it for the alert.
    _facebookName = facebook->getFacebookName();
    VariantMap body;
    body["facebook"] = facebook->getFacebookID();
    body["facebookname"] = _facebookName;
    body["facebooks"] = facebook->getFriendList();
    NetManager::getInstance()->sendMessage(MSG_RELATE_FACEBOOK, body);
    // The clearing must follow the reads of the id, name and friend list above.
    facebook->clearFacebookAccount();
    setStep(29);
}

void ThirdPartyInitNode::relationResult(VariantMap& body) {
    int number = 0;
    if (!errnoOf(body, &number)) {
        // The name was held only for the alert, so a successful relation drops it.
        _facebookName.clear();
        sendPlayerStatus();
        setStep(16);
    } else if (number == R_FACEBOOK_HAS_USED || number == R_REPERT_BIND_FACEBOOK) {
        // When the Facebook account is already tied elsewhere, the start-up stops at an alert
        // naming it, and the step stays at 29.
        ThirdPartySDKManager::getInstance()->clearThirdPartyInfo();
        SceneManager::getInstance()->showFacebookAlertLayer(_facebookName);
    } else {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
    }
}
