#include "Startup/LoginLayerGameCenter.h"

#include "Core/AccountManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"

LoginLayerGameCenter* LoginLayerGameCenter::create() { return engine::createAndInit<LoginLayerGameCenter>(); }

engine::MenuHandler LoginLayerGameCenter::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    if (target == this && name == "cancelPress") return [this](engine::Ref* sender) { cancelPress(sender); };
    return LoginLayer::onResolveMenuItemSelector(target, name);
}

void LoginLayerGameCenter::setupWithInitScene(InitScene* scene) {
    LoginLayer::setupWithInitScene(scene);
    widgets::runTimeline(this, "arrange_blank");
}

void LoginLayerGameCenter::enterGamePress(engine::Ref*) {
    if (_isWaitingList) return;
    const bool exists = NetManager::getInstance()->isGamecenterExistOnServer(_selectedServerId) != 0;
    AccountManager* account = AccountManager::sharedAccountManager();
    if (account->getLocalPlayerID() >= 1 && account->getLocalServerUID() == _selectedServerId && !exists) {
        widgets::runTimeline(this, "arrange_choose");
        return;
    }
    rememberSelectedServer();
    enterSelectedServer(false, false);
}

void LoginLayerGameCenter::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    rememberSelectedServer();
    enterSelectedServer(false, false);
}

void LoginLayerGameCenter::cancelPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonCancelSound();
    rememberSelectedServer();
    enterSelectedServer(false, true);
}
