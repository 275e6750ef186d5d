#pragma once
// The client logged in to a local game server over loopback, for screens
// tested end to end. Holds references only: the director, server and game
// logic belong to the fixture and must outlive the session.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "StepInRealTime.h"
#include "engine/base/Variant.h"
#include "engine/testkit/HeadlessDirector.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

class LiveServerSession {
public:
    static constexpr uint32_t kLogin = 2002;

    // afterFrame runs after every frame stepUntil steps, the log-in's too.
    LiveServerSession(engine::HeadlessDirector& app, devserver::DevServer& server, devserver::GameLogic& logic,
                      std::function<void()> afterFrame = nullptr)
        : _app(app), _server(server), _logic(logic), _afterFrame(std::move(afterFrame)) {}

    // Starts the server with the game's handlers, its log-in taking anyone,
    // then connects with threaded transport and logs in. Fails fatally:
    // call under ASSERT_NO_FATAL_FAILURE.
    void connect() {
        ASSERT_TRUE(_server.start());
        _logic.install();
        _server.on(kLogin, [](const nlohmann::json&, devserver::DevSession&) { return devserver::DevReply(); });
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(TransportSettings()));
        NetManager* net = NetManager::getInstance();
        net->resetNetManager();
        net->setSocketIp("127.0.0.1");
        net->setSocketPort(std::to_string(_server.tcp_port()));
        net->connectSocket();
        ASSERT_TRUE(waitUntil([&] { return net->getNetState() == NET_STATE_CONNECTED; }));
        net->sendMessage(MSG_LOGIN, engine::VariantMap{{"userid", 5001}, {"pwd", "pw"}});
        ASSERT_TRUE(waitUntil([&] { return net->newMessage(MSG_LOGIN) == 1; }));
        net->receieveMessage(MSG_LOGIN);
    }

    // Before the fixture's own tear-down: the transport's threads sleep on
    // the director's clock, so they are stopped while it still runs.
    void disconnect() {
        NetManager::getInstance()->resetNetManager();
        _server.stop();
        TransportSettings quiet;
        quiet.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(quiet));
    }

    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) const {
        return stepInRealTime(_app, done, seconds, _afterFrame);
    }
    // The clock holds until the server's answer is in: nothing on it goes
    // first.
    bool waitUntil(const std::function<bool()>& done) const { return waitInRealTime(_app, done, 30.0, _afterFrame); }

private:
    engine::HeadlessDirector& _app;
    devserver::DevServer& _server;
    devserver::GameLogic& _logic;
    std::function<void()> _afterFrame;
};
