/*
 * Relates the player's account to outside accounts through the publisher's SDK. Only the Facebook
 * path continues on this page: the press registers the page as delegate and waits, the SDK's
 * report starts a server request, and each reply sends the next request until both friend lists
 * are reloaded. The net state ties this together, since waiting for the SDK blocks the base
 * class's buttons and its periodic time request.
 */
#include "UIScene/Social/OptionHKAccountLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

OptionHKAccountLayer* OptionHKAccountLayer::create() { return engine::createAndInit<OptionHKAccountLayer>(); }

OptionHKAccountLayer::~OptionHKAccountLayer() {
    ThirdPartySDKManager* sdk = ThirdPartySDKManager::getInstance();
    // The delegate is a bare pointer to this page, so it must not outlive it. The comparison
    // leaves a delegate that another object has registered in the meantime alone.
    if (sdk->getFacebookFriendsDelegate() == this) sdk->setFacebookFriendsDelegate(nullptr);
}

void OptionHKAccountLayer::setupWithScene(HubScene* scene) {
    OptionLayer::setupWithScene(scene);
    widgets::runTimeline(this, "arrange_android");
}

void OptionHKAccountLayer::relateFacebookAccount(engine::Ref*) {
    if (!acceptPress()) return;
    // The waiting state and the delegate are set before the SDK is called. If the report came back
    // within the call, setting the state afterwards would overwrite the idle state and leave the
    // page waiting for nothing.
    setNetState(NET_LAYER_WAITING_SDK);
    SoundController::getInstance()->playUIButtonOKSound();
    ThirdPartySDKManager* sdk = ThirdPartySDKManager::getInstance();
    sdk->setFacebookFriendsDelegate(this);
    sdk->relateFacebook();
}

// No delegate is registered and no waiting state set, so the page stays idle and its other buttons
// keep working.
void OptionHKAccountLayer::relateGameCenterAccount(engine::Ref*) {
    if (!acceptPress()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    ThirdPartySDKManager::getInstance()->relateGameCenter();
}

void OptionHKAccountLayer::relateGooglePlayAccout(engine::Ref*) {
    if (!acceptPress()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    ThirdPartySDKManager::getInstance()->relateGooglePlay();
}

void OptionHKAccountLayer::backButtonPressed(engine::Ref* sender) {
    if (getNetState() != NET_LAYER_WAITING_SDK) {
        OptionLayer::backButtonPressed(sender);
        return;
    }
    ThirdPartySDKManager* sdk = ThirdPartySDKManager::getInstance();
    if (sdk->getFacebookFriendsDelegate() == this) sdk->setFacebookFriendsDelegate(nullptr);
    // The base class ignores the back button unless the page is idle, so the state has to be reset
    // before the call below.
    setNetState(NET_LAYER_IDLE);
    ENGINE_LOG("account: left while the relation was awaited");
    OptionLayer::backButtonPressed(sender);
}

void OptionHKAccountLayer::facebookFriendsUpdate(const std::string& facebookId, const std::string& facebookName,
                                                 const engine::VariantList& friendIds) {
    // Going idle first means that both early returns leave a usable page.
    setNetState(NET_LAYER_IDLE);
    if (facebookId.empty() || facebookName.empty()) {
        ENGINE_LOG("account: the relation reported no account");
        return;
    }
    // An account that is already stored needs no registration, so neither the server nor the
    // friend lists are asked.
    if (facebookId == PlayerManager::getInstance()->getFacebookID()) {
        ENGINE_LOG("account: the related account is the stored one");
        return;
    }
    // Kept until the reply: success stores both in the player state, and a refusal shows the name
    // in the alert.
    _facebookName = facebookName;
    _facebookId = facebookId;
    sendNetMessage(
        MSG_RELATE_FACEBOOK,
        engine::VariantMap{{"facebook", facebookId}, {"facebookname", facebookName}, {"facebooks", friendIds}});
}

void OptionHKAccountLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap& body = net->getReceieveBody();
    auto error = body.find("errno");
    if (error != body.end() && !error->second.isNull()) {
        const int number = error->second.asInt();
        if (number == R_FACEBOOK_HAS_USED || number == R_REPERT_BIND_FACEBOOK) {
            setNetState(NET_LAYER_IDLE);
            SceneManager::getInstance()->showFacebookAlertLayer(_facebookName);
            return;
        }
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
        return;
    }
    if (!takeServerTime()) return;
    PlayerManager* player = PlayerManager::getInstance();
    // One reply leads to the next: the registration asks for the friend list, and that asks for
    // the Facebook list, which ends the chain. A reply without its list counts as an empty list. A
    // server time reply needs nothing more here and falls to the default.
    switch (net->getReceievePara()) {
        case MSG_RELATE_FACEBOOK:
            player->setFacebookID(_facebookId);
            player->setFacebookName(_facebookName);
            sendNetMessage(MSG_FRIEND_LIST);
            break;
        case MSG_FRIEND_LIST:
            player->setupFriendList(body.count("list") ? body.at("list").asList() : engine::VariantList());
            sendNetMessage(MSG_FACEBOOK_FRIEND_LIST);
            break;
        case MSG_FACEBOOK_FRIEND_LIST:
            player->setupFacebookFriendList(body.count("facebookfriendlist") ? body.at("facebookfriendlist").asList()
                                                                             : engine::VariantList());
            break;
        default:
            break;
    }
}

engine::MenuHandler OptionHKAccountLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this) {
        if (name == "relateFacebookAccount") return [this](engine::Ref* sender) { relateFacebookAccount(sender); };
        if (name == "relateGameCenterAccount") return [this](engine::Ref* sender) { relateGameCenterAccount(sender); };
        if (name == "relateGooglePlayAccout") return [this](engine::Ref* sender) { relateGooglePlayAccout(sender); };
    }
    // The back button is resolved by the base class too, and its virtual call still reaches this
    // page's own version.
    return OptionLayer::onResolveMenuItemSelector(target, name);
}
