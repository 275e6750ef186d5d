#pragma once
// A facade over its own scheduler and a transport without worker threads, so
// every pass runs exactly when a test says so. The recording sinks stand in
// for the scene switch and the player state and keep what they were told.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "engine/base/Variant.h"
#include "engine/scene/Scheduler.h"

class RecordingScene : public NetSceneEvents {
public:
    explicit RecordingScene(NetManager*& net) : _net(net) {}
    void startFatalError(FatalDialogState state, int number) override {
        calls.push_back("fatal " + std::to_string(state) + " " + std::to_string(number));
        // The real scene switch resets the facade for every state but a lost connection.
        if (state != FATAL_DIALOG_CONNECTION_LOST && _net) _net->resetNetManager();
    }
    void showNetConnect() override { calls.push_back("show"); }
    void endNetConnect() override { calls.push_back("end"); }
    void playMailNotify() override { calls.push_back("mail notice"); }
    void playFriendNotify() override { calls.push_back("friend notice"); }
    void checkQuestRedDot() override { calls.push_back("quest dot"); }
    void updateNavigatorState() override { calls.push_back("top bar"); }

    std::vector<std::string> calls;

private:
    NetManager*& _net;
};

class RecordingPlayer : public NetPlayerEvents {
public:
    void addMailByDesc(const engine::VariantMap& mail) override { record("mail", mail); }
    void addFriendByDesc(const engine::VariantMap& desc) override { record("friend", desc); }
    void removeFriendByID(int userid) override { calls.push_back("remove friend " + std::to_string(userid)); }
    void updateFriendTime(const engine::VariantMap& body) override { record("friend time", body); }
    void setDiamond(int value) override { calls.push_back("diamond " + std::to_string(value)); }
    void setVipDay(int value) override { calls.push_back("vipday " + std::to_string(value)); }
    void setVipExp(int value) override { calls.push_back("vipexp " + std::to_string(value)); }
    void setFirstPurchase(int flags) override { calls.push_back("first purchase " + std::to_string(flags)); }
    bool didPurchase() override { return purchased; }
    void setPurchased() override {
        purchased = true;
        calls.push_back("purchased");
    }
    void appendAchievementNotify(const engine::VariantList& notice) override {
        calls.push_back("achievement " + NetManager::maskedBodyText({{"n", notice}}));
    }
    void appendQuestNotify(int questId) override { calls.push_back("quest done " + std::to_string(questId)); }
    void removeQuest(int questId) override { calls.push_back("quest gone " + std::to_string(questId)); }

    std::vector<std::string> calls;
    bool purchased = false;

private:
    void record(const char* what, const engine::VariantMap& body) {
        calls.push_back(std::string(what) + " " + NetManager::maskedBodyText(body));
    }
};

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        TransportSettings settings;
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        net = new NetManager(&scheduler);
        net->setSceneEvents(&scene);
        net->setPlayerEvents(&player);
    }
    void TearDown() override {
        net->release();
        net = nullptr;
        zq_sockets::set_singleton(nullptr);
    }

    zq_sockets& transport() { return zq_sockets::singleton(); }

    // Gives the facade a game connection id so the push check runs. Port 1
    // on loopback refuses at once; only the id matters here.
    void connect() {
        net->setSocketIp("127.0.0.1");
        net->setSocketPort("1");
        net->connectSocket();
        ASSERT_GE(net->getSocketId(), 1);
    }

    // Queues a frame as the connection would after reading it; a non-empty
    // `answered` first puts the request it answers on record.
    void queue(uint32_t id, const std::string& body, uint32_t seqno = 0, const std::string& answered = "") {
        if (!answered.empty()) {
            message request;
            request.client_encode(answered, id);
            request.set_seqno(seqno);
            transport().add_msg_of_send_ok(request);
        }
        message msg;
        msg.client_encode(body, id);
        msg.set_seqno(seqno);
        transport().add_msg_of_receive(msg, MSG_RESULT_RECEIVED);
    }

    engine::Scheduler scheduler;
    NetManager* net = nullptr;
    RecordingScene scene{net};
    RecordingPlayer player;
};
