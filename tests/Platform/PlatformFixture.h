#pragma once
// The platform bridge over the simulated phone: a headless director on the
// manual clock, a fresh writable folder with the sample data set on the
// search path (prices, texts, player tables), a fresh settings store whose
// secrets live in memory, the simulated host with the phone's services and
// every native registered. ConnectedPlatformTest adds a game connection to
// the local server on loopback (no log-in: the server answers what it is
// scripted to) with the push check running, as in the game.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/HubScene.h"
#include "Core/Frame/SceneManager.h"
#include "Core/Frame/UILayer.h"
#include "Core/LocalizationManager.h"
#include "Core/MemoryCredentialStore.h"
#include "Network/MsgCatalogue.h"
#include "Network/NetEnums.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "Platform/FacebookController.h"
#include "Platform/PlatformNatives.h"
#include "Platform/ShopManager.h"
#include "Platform/ShopPurchaseDelegate.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/PlayerManager.h"
#include "StepInRealTime.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/testkit/HeadlessDirector.h"
#include "host/HostClasses.h"
#include "host/SimulatedHost.h"
#include "host/SimulatedPlatform.h"
#include "tools/devserver/DevServer.h"

namespace host {
// Readable failure messages for host values.
inline void PrintTo(const HostValue& value, std::ostream* out) {
    *out << HostValue::kindName(value.kind()) << "(";
    switch (value.kind()) {
        case HostValue::Kind::Bool:
            *out << (value.asBool() ? "true" : "false");
            break;
        case HostValue::Kind::Int:
            *out << value.asInt();
            break;
        case HostValue::Kind::Float:
            *out << value.asFloat();
            break;
        case HostValue::Kind::Text:
            *out << '"' << value.asText() << '"';
            break;
        case HostValue::Kind::TextList:
            *out << value.asTextList().size() << " texts";
            break;
        default:
            break;
    }
    *out << ")";
}
}  // namespace host

// The store screen as the store manager sees it.
class RecordingShopScreen : public ShopPurchaseDelegate {
public:
    void startPurchase() override { calls.push_back("start"); }
    void stopPurchase() override { calls.push_back("stop"); }
    void reSetPrice() override { calls.push_back("prices"); }
    std::vector<std::string> calls;
};

// The friends screen as the Facebook controller sees it.
class RecordingFriendScreen : public UILayer {
public:
    static RecordingFriendScreen* create() { return engine::createAndInit<RecordingFriendScreen>(); }
    void facebookRequestStateChanged(int state) override { states.push_back(state); }
    std::vector<int> states;
};

// A hub with nothing on it.
class BareHub : public HubScene {
public:
    static BareHub* create() { return engine::createAndInit<BareHub>(); }
    void updateNavigatorState() override { ++topBarRedraws; }
    int topBarRedraws = 0;
};

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/platform_tests_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir, std::string(GAME_BINARY_DIR) + "/data/"});
        DataManager* data = DataManager::getInstance();
        data->resetDefaultConfigFiles();
        data->loadGlobalParameter(0);
        LocalizationManager::getInstance()->setLocalName("en");

        account = AccountManager::sharedAccountManager();
        account->resetState();
        account->setCredentialStore(&credentials);
        player = PlayerManager::getInstance();
        player->resetPlist();

        // Its worker threads would sleep on the manual clock past its end.
        TransportSettings transport;
        transport.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(transport));

        PlatformNatives::registerAll();
        scenes = SceneManager::getInstance();
        scenes->setNowScene(nullptr);
        scenes->setCanLocalNotify(false);
        ShopManager::setInstance(nullptr);
        ThirdPartySDKManager::getInstance()->resetState();
        FacebookController* facebook = FacebookController::getInstance();
        facebook->clearSession();
        facebook->setFacebookFriendDelegate(nullptr);
        FacebookController::setSettings(SocialNetworkSettings());
        host.clearRecords();
        app.log().clear();
    }

    void TearDown() override {
        ShopManager::setInstance(nullptr);
        FacebookController::getInstance()->setFacebookFriendDelegate(nullptr);
        scenes->setNowScene(nullptr);
        account->setCredentialStore(nullptr);
        engine::HttpClient::destroyInstance();
        zq_sockets::set_singleton(nullptr);
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }
    const std::string& dir() const { return _dir; }

    // Makes a scene current the way the scene switch does.
    template <class T>
    T* enter(T* scene) {
        app.runScene(scene);
        scenes->setNowScene(scene);
        return scene;
    }

    // Frames with a little real time in between (host natives, HTTP and
    // loopback traffic arrive between frames); false after the limit.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) {
        return stepInRealTime(app, done, seconds);
    }
    // Frames with the clock held until an answer from off the director's
    // thread is in.
    bool waitUntil(const std::function<bool()>& done) { return waitInRealTime(app, done); }

    std::vector<std::string> callNames() const {
        std::vector<std::string> names;
        for (const host::HostCall& call : host.calls()) names.push_back(call.methodName);
        return names;
    }

    engine::HeadlessDirector app;
    host::SimulatedHost host;  // natives posted through the director's main-thread queue
    host::ScopedHost scopedHost{host};
    host::SimulatedPlatform platform{host};
    MemoryCredentialStore credentials;
    AccountManager* account = nullptr;
    PlayerManager* player = nullptr;
    SceneManager* scenes = nullptr;

private:
    std::string _dir;
};

class ConnectedPlatformTest : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ASSERT_TRUE(server.start());
        TransportSettings settings;
        settings.server_list_host = server.http_host();
        settings.default_gate = server.http_host();
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        net = NetManager::getInstance();
        net->resetNetManager();
        net->setSocketIp("127.0.0.1");
        net->setSocketPort(std::to_string(server.tcp_port()));
        server.on(kLogin, [](const nlohmann::json&, devserver::DevSession&) { return devserver::DevReply(); });
        connect();
        net->startNotifyTimer();
    }

    // Game requests wait for the log-in; the server takes any. The clock
    // stands still meanwhile: a store that sent before the log-in's answer
    // would have its request parked, and a supervisor pass on the fresh
    // connection drops what is parked.
    void connect() {
        net->connectSocket();
        ASSERT_TRUE(waitUntil([&] { return net->getNetState() == NET_STATE_CONNECTED; }));
        engine::VariantMap login;
        login["userid"] = 5001;
        login["pwd"] = "pw-5001";
        net->sendMessage(MSG_LOGIN, login);
        ASSERT_TRUE(waitUntil([&] { return net->newMessage(MSG_LOGIN) == 1; }));
        net->receieveMessage(MSG_LOGIN);
    }
    void reconnectIfReset() {
        if (net->getNetState() != NET_STATE_CONNECTED) connect();
    }

    void TearDown() override {
        net->stopNotifyTimer();
        net->resetNetManager();
        server.stop();
        PlatformTest::TearDown();
    }

    // Bodies the server received with that id, oldest first.
    std::vector<std::string> received(uint32_t id) const {
        std::vector<std::string> bodies;
        for (const auto& record : server.received())
            if (record.id == id) bodies.push_back(record.text);
        return bodies;
    }

    static constexpr uint32_t kLogin = 2002;
    devserver::DevServer server;
    NetManager* net = nullptr;
};
