#pragma once
// A player manager over tables the test writes (levels, VIP, constants),
// a headless director whose scheduler drives its tick, and a network facade
// over a transport without threads, so a test queues the stamina reply the
// tick takes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/LocalizationManager.h"
#include "Network/NetManager.h"
#include "Network/NetSceneEvents.h"
#include "Network/message.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/RecordingScene.h"
#include "engine/base/Variant.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlistWriter.h"
#include "engine/scene/Scheduler.h"
#include "engine/testkit/HeadlessDirector.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

class PlayerStateFixture : public ::testing::Test {
protected:
    // Player levels: 0 from 0 exp (10 stamina, teams of 3), 1 from 100
    // (12 stamina, teams of 4). VIP 0: 5 skill points.
    void SetUp() override {
        char pattern[] = "/tmp/player_state_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        _dir = std::string(pattern) + "/";
        _savedPaths = files().getSearchPaths();
        files().setWritablePath(_dir);
        files().setSearchPaths({_dir});
        DataManager::getInstance()->resetDefaultConfigFiles();
        AccountManager::sharedAccountManager()->resetState();
        LocalizationManager::getInstance()->setLocalName("en");
        writeTable("PlayerExpList.plist",
                   VariantList{VariantMap{{"PlayerExp", 0}, {"PlayerMaxEnergy", 10}, {"TeamCaps", 3}},
                               VariantMap{{"PlayerExp", 100}, {"PlayerMaxEnergy", 12}, {"TeamCaps", 4}}});
        writeTable("VipList.plist", VariantList{VariantMap{{"VipExp", 0}, {"SkillPointsNum", 5}}});
        setConstants({});

        TransportSettings settings;
        settings.start_threads = false;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        _net = new NetManager(&_netScheduler);
    }

    void TearDown() override {
        if (_manager) _manager->release();
        _net->release();
        zq_sockets::set_singleton(nullptr);
        DataManager::getInstance()->resetDefaultConfigFiles();
        files().setSearchPaths(_savedPaths);
        files().removeDirectory(_dir);
    }

    static engine::FileUtils& files() { return engine::FileUtils::getInstance(); }

    void writeTable(const std::string& name, const Variant& root) const {
        ASSERT_TRUE(engine::PlistWriter::writeToFile(root, _dir + name));
    }

    // The global parameters: these defaults with the given ones over them.
    // Emptying the table cache makes a manager that exists fetch its tables
    // again, as after a reload of the data bundle.
    void setConstants(const VariantMap& overrides) {
        VariantMap constants{{"STAMINA_ADD_CYCLE", 360},
                             {"DEFAULT_MAIL_LIST_SIZE", 30},
                             {"AUTO_BATTLE_DEFAULT_ENABLE", false},
                             {"AUTO_BATTLE_UNLOCK_PLAYER_LEVEL", 10}};
        for (const auto& [key, value] : overrides) constants[key] = value;
        writeTable("GLOBAL_PARAMETER.plist", constants);
        DataManager::getInstance()->resetDefaultConfigFiles();
        DataManager::getInstance()->loadGlobalParameter(0);
        if (_manager) _manager->resetPlist();
    }

    // Built on first use, after the tables are written.
    PlayerManager& pm() {
        if (!_manager) {
            _manager = new PlayerManager();
            _manager->setSceneEvents(&scene);
            _manager->setNetManager(_net);
        }
        return *_manager;
    }

    // A status reply with every list the load reads, empty unless given.
    static VariantMap statusReply(const VariantMap& values) {
        VariantMap reply{{"tutoriallist", VariantList{}},
                         {"petlist", VariantList{}},
                         {"equiplist", VariantList{}},
                         {"materiallist", VariantList{}},
                         {"starlist", VariantMap{}},
                         {"elitestarlist", VariantMap{}},
                         {"teamlist", VariantList{}},
                         {"leadlist", VariantList{}},
                         {"cdlist", VariantList{0, 0}},
                         {"eventtime", VariantList{0, 0, 0, 0}},
                         {"season_awards_list", VariantList{}},
                         {"tutorialsteplist", VariantList{0, 0, 0, 0, 0, 0, 0}},
                         {"timer_array", VariantList{}}};
        for (const auto& [key, value] : values) reply[key] = value;
        return reply;
    }
    void loadStatus(const VariantMap& values) {
        VariantMap reply = statusReply(values);
        pm().loadPlayerStatus(reply);
    }

    // Queues a reply as the connection would after reading it (a frame
    // without a sequence number would be a push).
    void queueReply(uint32_t id, const std::string& body) {
        message reply;
        reply.client_encode(body, id);
        reply.set_seqno(++_lastSeqno);
        zq_sockets::singleton().add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
    }

    // Queues a server push (a frame without a sequence number).
    void queuePush(uint32_t id, const std::string& body) {
        message push;
        push.client_encode(body, id);
        zq_sockets::singleton().add_msg_of_receive(push, MSG_RESULT_RECEIVED);
    }

    // A connection id for the push check; port 1 on loopback refuses at once.
    void connectFacade() {
        _net->setSocketIp("127.0.0.1");
        _net->setSocketPort("1");
        _net->connectSocket();
    }

    engine::HeadlessDirector _app;
    RecordingScene scene;
    engine::Scheduler _netScheduler;
    NetManager* _net = nullptr;

private:
    std::string _dir;
    std::vector<std::string> _savedPaths;
    PlayerManager* _manager = nullptr;
    uint32_t _lastSeqno = 100;
};
