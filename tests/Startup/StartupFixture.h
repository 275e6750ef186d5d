#pragma once
// The start-up against the local game server on loopback: a headless
// director (1136 x 640, "iphone5"), the game's layouts on the search path, a
// fresh writable folder with a settings store in English, the simulated host
// answering the publisher login with "sdk-1001" / "token-1001", and the
// devserver with the start-up's game logic loaded from a fixture file.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/AlertDialogNet.h"
#include "Core/Frame/FatalErrorLayer.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "Platform/FacebookController.h"
#include "Platform/ThirdPartySDKManager.h"
#include "Startup/InitNode.h"
#include "Startup/InitScene.h"
#include "Startup/LoginLayer.h"
#include "Startup/StartupModule.h"
#include "StepInRealTime.h"
#include "UIScene/UIScene.h"
#include "engine/layout/TimelineManager.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scheduler.h"
#include "engine/testkit/HeadlessDirector.h"
#include "engine/ui/MenuItem.h"
#include "host/HeadlessRunner.h"
#include "host/HostClasses.h"
#include "host/SimulatedHost.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

inline std::string fixturePath(const std::string& name) {
    return std::string(GAME_SOURCE_DIR) + "/tools/devserver/fixtures/" + name;
}

class StartupTest : public ::testing::Test {
protected:
    static constexpr const char* kExitSignature = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

    void SetUp() override {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(game.loadFixture(fixturePath("returning_player.json")));
        ASSERT_TRUE(game.loadArchive(std::string(GAME_BINARY_DIR) + "/data/GamePlist.zip"));
        game.install();

        TransportSettings settings;
        settings.server_list_host = game.serverListHost();
        settings.default_gate = game.serverListHost();
        settings.http.total_timeout_s = 5;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));

        char pattern[] = "/tmp/startup_test_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        const std::string resources = std::string(GAME_SOURCE_DIR) + "/Resources/";
        files().setSearchPaths({_dir, resources + "BuilderExport/", resources + "Language/"});
        DataManager::getInstance()->setFrameSizeSource([] { return engine::Size(1136, 640); });
        DataManager::getInstance()->resetDefaultConfigFiles();

        account = AccountManager::sharedAccountManager();
        account->resetState();
        account->loadData();
        account->checkLanguage();
        LocalizationManager::getInstance()->checkLocal();

        host.registerSingletonGetter(host::kMainActivityClass);
        host.registerStatic(host::kEngineActivityClass, "deleteFrame", kExitSignature);
        host.registerStatic(host::kMainActivityClass, "loginOrvixgame", "()V", [this](const host::HostCall&) {
            host.postNative(host::kMainActivityClass, "setUserInfo",
                            {host::HostValue(sdkToken), host::HostValue(sdkUser), host::HostValue(facebookFlag),
                             host::HostValue(facebookId), host::HostValue(facebookName)});
            return host::HostValue();
        });
        host.registerStatic(host::kMainActivityClass, "fetchFacebookFriends", "()V", [this](const host::HostCall&) {
            if (facebookFriends) host.postNative(host::kMainActivityClass, "returnFacebookFriends", {*facebookFriends});
            return host::HostValue();
        });
        host.registerStatic(
            host::kMainActivityClass, "queryPaymentType",
            "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");

        StartupModule::install();
        ThirdPartySDKManager::getInstance()->resetState();
        FacebookController::getInstance()->clearFacebookAccount();
        scenes = SceneManager::getInstance();
        net = NetManager::getInstance();
        net->setSceneEvents(scenes);
        net->resetNetManager();
        net->stopNotifyTimer();
        net->clearGameCenterAccount();
        scenes->setNowScene(nullptr);
        scenes->setNeedShowNotice(true);
        scenes->setNeedShowBonus(true);
    }

    void TearDown() override {
        machine.reset();
        scenes->setNowScene(nullptr);
        net->resetNetManager();
        net->stopNotifyTimer();
        engine::HttpClient::destroyInstance();
        zq_sockets::set_singleton(nullptr);
        server.stop();
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    const std::string& dir() const { return _dir; }

    // Steps frames (with a little real time for the loopback traffic) until
    // the test holds; false after the real-time limit.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) {
        return stepInRealTime(app, done, seconds);
    }
    // Frames with real time in between, for "nothing more happens".
    void settle(int frames = 60) {
        for (int i = 0; i < frames; ++i) {
            app.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    InitScene* initScene() const { return dynamic_cast<InitScene*>(app.runningScene()); }
    UIScene* hub() const { return dynamic_cast<UIScene*>(app.runningScene()); }

    // The title with the server list in and the SDK signed in.
    LoginLayer* openTitle(bool reload = false) {
        scenes->changeInitScene(reload);
        app.step();
        if (reload) return nullptr;
        LoginLayer* login = nullptr;
        EXPECT_TRUE(stepUntil([&] {
            login = initScene() ? initScene()->getLoginLayer() : nullptr;
            return login && !login->isWaitingList() && ThirdPartySDKManager::getInstance()->getIsLogin();
        }));
        return login;
    }
    // Enters the game from the title and keeps hold of the machine.
    void enterGame() {
        LoginLayer* login = openTitle();
        ASSERT_NE(login, nullptr);
        login->enterGamePress(nullptr);
        ASSERT_NE(initScene()->getInitNode(), nullptr);
        machine = initScene()->getInitNode();
    }
    bool reachHub() {
        return stepUntil([&] { return hub() != nullptr && net->isNotifyTimerOn(); });
    }
    // Roads that are about something else start on the home page: no notice
    // board or login-bonus calendar on the hub's entry.
    void skipHubEntryDialogs() {
        scenes->setNeedShowNotice(false);
        scenes->setNeedShowBonus(false);
    }
    // As the main command does on the hub's first entry: the board's notice
    // read and the board closed, then today's bonus claimed on the calendar
    // until it closes into the home page. False when a step did not come.
    bool closeHubEntryDialogs() {
        auto dialogNamed = [&](const char* name) -> AlertDialogNet* {
            engine::Node* dialog = hub() ? hub()->getChildByTag(UI_TAG_DIALOG) : nullptr;
            return dialog && UIScene::classNameOf(*dialog) == name ? dynamic_cast<AlertDialogNet*>(dialog) : nullptr;
        };
        AlertDialogNet* board = dialogNamed("NoticeLayer");
        if (!board || !stepUntil([&] { return board->getNetState() == NET_DIALOG_IDLE; })) return false;
        board->cancelPress(nullptr);
        AlertDialogNet* calendar = dialogNamed("TotalBonusLayer");
        if (!calendar) return true;
        if (!stepUntil([&] { return calendar->getNetState() == NET_DIALOG_IDLE; })) return false;
        if (auto* claim = dynamic_cast<engine::MenuItem*>(host::HeadlessRunner::findByName("bonus_claim")))
            claim->activate();
        return stepUntil([&] { return hub()->getChildByTag(UI_TAG_DIALOG) == nullptr; });
    }

    // Message ids the server received, oldest first.
    std::vector<uint32_t> requestIds() const {
        std::vector<uint32_t> ids;
        for (const auto& record : server.received()) ids.push_back(record.id);
        return ids;
    }
    std::string bodyOf(uint32_t id) const {
        for (const auto& record : server.received())
            if (record.id == id) return record.text;
        return "<none>";
    }

    // The fatal-error dialog on the running scene, or null.
    FatalErrorLayer* fatalDialog() const {
        engine::Scene* scene = app.runningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* fatal = dynamic_cast<FatalErrorLayer*>(child)) return fatal;
        return nullptr;
    }
    std::string fatalNumber() const {
        FatalErrorLayer* fatal = fatalDialog();
        return fatal ? LabelText::get(fatal->getChildByTag(FatalErrorLayer::kNumberLabelTag)) : "<none>";
    }
    std::string fatalTimeline() const {
        FatalErrorLayer* fatal = fatalDialog();
        auto* timelines = fatal ? engine::TimelineManager::fromNode(fatal) : nullptr;
        return timelines ? timelines->getLastRunTimelineName() : "<none>";
    }

    engine::HeadlessDirector app;
    host::SimulatedHost host{[](std::function<void()> task) {
        engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(task));
    }};
    host::ScopedHost scopedHost{host};
    devserver::DevServer server;
    devserver::GameLogic game{server};
    SceneManager* scenes = nullptr;
    NetManager* net = nullptr;
    AccountManager* account = nullptr;
    engine::RefPtr<InitNode> machine;

    std::string sdkUser = "sdk-1001";
    std::string sdkToken = "token-1001";
    int facebookFlag = 0;
    std::string facebookId;
    std::string facebookName;
    std::unique_ptr<host::HostValue> facebookFriends;

private:
    std::string _dir;
};
