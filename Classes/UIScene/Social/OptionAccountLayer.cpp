/*
 * Shows whether the game account is linked to a games-service account and lets the player link it.
 * Set-up draws the state, a press sends the login id to the server, and a successful reply stores
 * that service's id, drops the local credentials and draws the state again. Server time, tabs and
 * the back button are left to the base class.
 */
#include "UIScene/Social/OptionAccountLayer.h"

#include "Core/AccountManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "Platform/LoginCenter.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

OptionAccountLayer* OptionAccountLayer::create() { return engine::createAndInit<OptionAccountLayer>(); }

void OptionAccountLayer::setupWithScene(HubScene* scene) {
    OptionLayer::setupWithScene(scene);
    setupGameCenterState();
}

// Two separate facts decide the display: the nodes follow the sign-in alone, while the timeline
// first asks whether a games id is stored. A linked account on a signed-out device therefore plays
// the linked timeline with an empty name and still shows the sign-in node.
void OptionAccountLayer::setupGameCenterState() {
    LoginCenter* login = LoginCenter::getInstance();
    const bool signedIn = login->getUserAuthenticated();
    engine::Node* name = getChildByTag(kNameLabel);
    if (name) name->setVisible(signedIn);
    if (engine::Node* node = getChildByTag(kSignedNode)) node->setVisible(signedIn);
    if (engine::Node* node = getChildByTag(kSignInNode)) node->setVisible(!signedIn);
    const bool linked = !AccountManager::sharedAccountManager()->getGameCenterID().empty();
    if (linked) {
        widgets::runTimeline(this, "arrange_account_linked");
        LabelText::set(name, login->getUserAuthenticated() ? login->getPlayerDisplayName() : std::string());
    } else if (!login->getUserAuthenticated()) {
        widgets::runTimeline(this, "arrange_account_golog");
        LabelText::set(name, std::string());
    } else {
        widgets::runTimeline(this, "arrange_account_link");
        LabelText::set(name, login->getPlayerDisplayName());
    }
}

void OptionAccountLayer::boundGameCenter(engine::Ref*) {
    if (!acceptPress()) return;
    // Without a sign-in there is no id to send, so the press ends here and the page stays idle.
    if (LoginCenter::getInstance()->getUserAuthenticated()) sendGameCenterBound();
}

void OptionAccountLayer::sendGameCenterBound() {
    sendNetMessage(MSG_BIND_GOOGLEPLAY,
                   engine::VariantMap{{"googleplay", LoginCenter::getInstance()->getPlayerLoginID()}});
}

void OptionAccountLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap& body = net->getReceieveBody();
    auto error = body.find("errno");
    if (error != body.end() && !error->second.isNull()) {
        const int number = error->second.asInt();
        if (number == R_GAMECENTER_HAS_USED || number == R_GOOGLEPLAY_HAS_USED) {
            // An account already in use is an answer the player can recover from, so the page goes
            // idle again and its buttons work after the dialog. Other error numbers take the fatal
            // path.
            setNetState(NET_LAYER_IDLE);
            if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showGameCenterUsedDialog();
            return;
        }
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, number);
        return;
    }
    // Returns the page to idle for whichever reply came and fills in the time label when it was
    // the time.
    if (!takeServerTime()) return;
    const _MsgEnum id = net->getReceievePara();
    ENGINE_LOG("msgPara is ...................... %d", static_cast<int>(id));
    // The periodic time reply ends here, so it cannot touch the stored account.
    if (id != MSG_BIND_GOOGLEPLAY && id != MSG_BIND_GAMECENTER) return;
    AccountManager* account = AccountManager::sharedAccountManager();
    account->setGameCenterID(LoginCenter::getInstance()->getPlayerLoginID());
    account->setLocalPlayerID(-1);
    account->setLocalPassword("");
    // Saving comes after the three setters so that the new id and the cleared credentials are
    // written together.
    account->saveData();
    ENGINE_LOG("local player id is ...................... %d", account->getLocalPlayerID());
    setupGameCenterState();
}

engine::MenuHandler OptionAccountLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Both link buttons do the same.
    if (target == this && (name == "boundGameCenter" || name == "boundGooglePlay"))
        return [this](engine::Ref* sender) { boundGameCenter(sender); };
    return OptionLayer::onResolveMenuItemSelector(target, name);
}
