#include "Startup/InitScene.h"

#include "Core/Frame/ExitQuestion.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Platform/ThirdPartySDKManager.h"
#include "Startup/EnterNameLayer.h"
#include "Startup/InitLoadingLayer.h"
#include "Startup/IntroduceLayer.h"
#include "Startup/LoginLayer.h"
#include "Startup/ServerLayer.h"
#include "Startup/ThirdPartyInitNode.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/SpriteFrameCache.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"

namespace {

const char* loadingLayoutFormat() {
    if (ThirdPartySDKManager::isDravelVersion()) return "System_Init_Loading_%s.uilx";
    if (ThirdPartySDKManager::isVarnokVersion()) return "System_Init_Loading_cn_%s.uilx";
    return "System_Init_Loading_SEA_%s.uilx";
}

}  // namespace

InitScene* InitScene::create() { return engine::createAndInit<InitScene>(); }

InitScene::~InitScene() {
    if (_keyboardListener) getEventDispatcher()->removeEventListener(_keyboardListener.get());
}

engine::Node* InitScene::readLayout(const char* format) {
    const std::string name = LayoutManager::uiFileName(format);
    engine::Node* root = LayoutManager::readNodeGraph(name, this);
    if (!root) ENGINE_WARN("start-up: cannot read %s", name.c_str());
    return root;
}

void InitScene::prepareScene() {
    if (_reloadPlayer) {
        showInitLoadingLayer(false, false);
        _reloadPlayer = false;
    } else {
        showLoginLayer();
    }
    _keyboardListener = engine::EventListenerKeyboard::create();
    _keyboardListener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_keyboardListener.get(), this);
}

void InitScene::shutDownScene() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    if (_keyboardListener) {
        getEventDispatcher()->removeEventListener(_keyboardListener.get());
        _keyboardListener.reset();
    }
}

InitNode* InitScene::getInitNode() const { return dynamic_cast<InitNode*>(getChildByTag(kMachineTag)); }

LoginLayer* InitScene::getLoginLayer() const { return dynamic_cast<LoginLayer*>(getChildByTag(kLoginTag)); }

void InitScene::showLoginLayer() {
    auto* login = dynamic_cast<LoginLayer*>(readLayout("Layer_LoginLayer_SEA_%s.uilx"));
    if (!login) return;
    login->setTag(kLoginTag);
    login->setupWithInitScene(this);
    addChild(login);
}

void InitScene::showServerLayer() {
    removeChildByTag(kServerListTag);
    LoginLayer* login = getLoginLayer();
    if (login) login->pauseLayer();
    auto* list = dynamic_cast<ServerLayer*>(readLayout("Layer_ServerLayer_%s.uilx"));
    if (!list) {
        if (login) login->resumeLayer();
        return;
    }
    list->setTag(kServerListTag);
    list->setupWithScene(this, login);
    addChild(list, 1);
}

void InitScene::closeServerLayer() {
    if (LoginLayer* login = getLoginLayer()) login->resumeLayer();
    removeChildByTag(kServerListTag);
}

void InitScene::showInitLoadingLayer(bool forceLocal, bool forceGameCenter) {
    removeChildByTag(kLoginTag);
    auto* loading = dynamic_cast<InitLoadingLayer*>(readLayout(loadingLayoutFormat()));
    if (loading) {
        loading->setupVersion();
        addChild(loading);
    }
    ThirdPartyInitNode* machine = ThirdPartyInitNode::create();
    if (!machine) return;
    if (_reloadPlayer) machine->setStep(InitNode::kReEnterStep);
    machine->setIsForceGameCenter(forceGameCenter);
    machine->setIsForceLocal(forceLocal);
    machine->setTag(kMachineTag);
    addChild(machine);
    machine->setScene(this);
    machine->setLoadingLayer(loading);
}

void InitScene::showMaintainLayer() {
    removeChildByTag(kMachineTag);
    removeChildByTag(kLoadingTag);
    if (engine::Node* notice = readLayout("System_Maintain_%s.uilx")) addChild(notice);
}

void InitScene::showUpateLayer(const std::string&) {
    removeChildByTag(kMachineTag);
    removeChildByTag(kLoadingTag);
    if (engine::Node* notice = readLayout("System_Upgrade_%s.uilx")) addChild(notice);
}

void InitScene::showIntroduceLayer() {
    auto* intro = dynamic_cast<IntroduceLayer*>(readLayout("System_Introduce_%s.uilx"));
    if (!intro) return;
    intro->setTag(kIntroTag);
    intro->setupWithScene(this);
    addChild(intro);
}

void InitScene::showEnterNameLayer() {
    removeChildByTag(kIntroTag);
    auto* entry = dynamic_cast<EnterNameLayer*>(readLayout("System_EnterName_%s.uilx"));
    if (!entry) return;
    entry->setTag(kIntroTag);
    entry->setupWithScene(this);
    addChild(entry);
}

void InitScene::nameEntered(const std::string& name) {
    if (InitNode* machine = getInitNode()) machine->nickNameSelect(name);
}

bool InitScene::needReset() {
    return !getChildByTag(kServerListTag) && !getChildByTag(kIntroTag) && !getChildByTag(kLoginTag);
}

void InitScene::askHostToExit() { ExitQuestion::ask(); }

void InitScene::onKeyReleased(engine::KeyCode key, engine::Event*) {
    if (key != engine::KeyCode::KEY_BACK) return;
    if (getChildByTag(kServerListTag)) {
        SoundController::getInstance()->playUIButtonOKSound();
        closeServerLayer();
        return;
    }
    askHostToExit();
}
