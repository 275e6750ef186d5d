#include "Startup/LoginLayer.h"

#include "Core/AccountManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/MsgCatalogue.h"
#include "Network/NetManager.h"
#include "Platform/ThirdPartySDKManager.h"
#include "Startup/InitScene.h"
#include "engine/base/Log.h"
#include "engine/controls/Texture2D.h"
#include "engine/controls/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

using engine::lookup;

LoginLayer* LoginLayer::create() { return engine::createAndInit<LoginLayer>(); }

bool LoginLayer::init() {
    if (!engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 255))) return false;
    _isPaused = false;
    _isWaitingList = false;
    return true;
}

engine::MenuHandler LoginLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "enterGamePress") return [this](engine::Ref* sender) { enterGamePress(sender); };
    if (name == "accountPress") return [this](engine::Ref* sender) { accountPress(sender); };
    if (name == "serverPress") return [this](engine::Ref* sender) { serverPress(sender); };
    return {};
}

engine::ControlHandler LoginLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

void LoginLayer::applyLogo(engine::Node* owner, int tag) {
    auto* logo = dynamic_cast<engine::Sprite*>(owner ? owner->getChildByTag(tag) : nullptr);
    if (!logo) return;
    engine::Texture2D* texture = engine::TextureCache::getInstance().addImage(kLogoPicture);
    if (!texture) return;  // the layout's own picture stays
    const engine::Size size = texture->getContentSize();
    logo->setSpriteFrame(engine::SpriteFrame::create(kLogoPicture, engine::Rect(0, 0, size.width, size.height)));
}

void LoginLayer::setupWithInitScene(InitScene* scene) {
    _initScene = scene;
    applyLogo(this, kLogoTag);
    ThirdPartySDKManager::getInstance()->setShouldBackToInitScene(false);
    AccountManager::sharedAccountManager()->loadData();
    NetManager::getInstance()->connectServerPHP();
    _isWaitingList = true;
    schedule(schedule_selector(LoginLayer::updateConnect));
}

void LoginLayer::pauseLayer() {
    if (_isPaused) return;
    _isPaused = true;
    onExit();
}

void LoginLayer::resumeLayer() {
    if (!_isPaused) return;
    _isPaused = false;
    onEnter();
}

void LoginLayer::showServerName(const std::string& name) { LabelText::set(getChildByTag(kServerNameTag), name); }

void LoginLayer::updateConnect(float) {
    NetManager* net = NetManager::getInstance();
    if (!net->newMessage(MSG_SERVER_LIST) || !net->receieveMessage(MSG_SERVER_LIST)) return;
    unschedule(schedule_selector(LoginLayer::updateConnect));
    engine::VariantMap body = net->getReceieveBody();
    if (body.empty()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, R_NETWORK_ERROR);
        schedule(schedule_selector(LoginLayer::updateConnect));
        return;
    }
    if (body.count("errno")) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, lookup(body, "errno").asInt());
        return;
    }
    const engine::VariantList& list = lookup(body, "list").asList();
    net->setServerInfoList(list);
    _isWaitingList = false;
    std::string name;
    const int last = AccountManager::sharedAccountManager()->getLastServerUID();
    if (last >= 0) {
        for (const engine::Variant& entry : list) {
            if (entry["server_id"].asInt() != last) continue;
            _selectedServerId = last;
            name = entry["name2"].asString();
        }
    }
    if (name.empty()) {
        for (const engine::Variant& entry : list) {
            // The login screen wants exactly 1; the list overlay takes any true text.
            if (entry["recommend"].asInt() != 1) continue;
            _selectedServerId = entry["server_id"].asInt();
            name = entry["name2"].asString();
            break;
        }
    }
    if (!name.empty()) showServerName(name);
    if (!ThirdPartySDKManager::getInstance()->getIsLogin()) ThirdPartySDKManager::getInstance()->login();
}

void LoginLayer::accountPress(engine::Ref*) {
    if (_isWaitingList) return;
    ThirdPartySDKManager* sdk = ThirdPartySDKManager::getInstance();
    if (sdk->getIsLogin())
        sdk->userCenter();
    else
        sdk->login();
}

void LoginLayer::serverPress(engine::Ref*) {
    if (_isWaitingList) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (_initScene) _initScene->showServerLayer();
}

void LoginLayer::rememberSelectedServer() {
    NetManager::getInstance()->setServerByUID(_selectedServerId);
    AccountManager* account = AccountManager::sharedAccountManager();
    account->setLastServerUID(_selectedServerId);
    account->saveData();
}

void LoginLayer::enterSelectedServer(bool forceLocal, bool forceGameCenter) {
    if (_initScene) _initScene->showInitLoadingLayer(forceLocal, forceGameCenter);
}

void LoginLayer::enterGamePress(engine::Ref*) {
    if (_isWaitingList) return;
    rememberSelectedServer();
    ThirdPartySDKManager* sdk = ThirdPartySDKManager::getInstance();
    if (sdk->getIsLogin()) {
        // The login screen goes with the hand-over; nothing of this may run after it.
        sdk->setShouldBackToInitScene(true);
        enterSelectedServer(false, false);
        return;
    }
    sdk->login();
    scheduleUpdate();
}

void LoginLayer::update(float) {
    ThirdPartySDKManager* sdk = ThirdPartySDKManager::getInstance();
    if (!sdk->getIsLogin()) return;
    unscheduleUpdate();
    sdk->setShouldBackToInitScene(true);
    enterSelectedServer(false, false);
}

void LoginLayer::selectServerID(int id) {
    NetManager* net = NetManager::getInstance();
    if (!net->isServerIDExist(id)) return;
    _selectedServerId = id;
    const std::string name = net->getServerNameByServerID(id);
    showServerName(name);
    net->setSelcetedServerName(name);
}
