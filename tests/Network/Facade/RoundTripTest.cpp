// The facade against the local game server on 127.0.0.1: gate, connection,
// login, requests, replies and pushes over real sockets.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "FacadeFixture.h"
#include "engine/base/Log.h"
#include "tools/devserver/DevServer.h"

using engine::VariantList;
using engine::VariantMap;
using Calls = std::vector<std::string>;

namespace {

// The tests put the gate file here, and the server list test names the same path as its
// php_url_str.
constexpr const char* kGatePath = "/velquin/config/gate_server_config.json";

// Supplies the version, language and file location that the facade asks for. The version equals
// the one putGate offers as current, so the gate answers with a connection rather than an update.
class DirSettings : public NetSettingsSource {
public:
    explicit DirSettings(std::string dir) : _dir(std::move(dir)) {}
    std::string getGameVersion() override { return "1.2.0"; }
    int getLanguage() override { return 2; }
    // Names resolve inside the test's own directory, which is how a case can add or remove the
    // password file.
    std::string getFileFullPath(const std::string& name) override { return _dir + "/" + name; }

private:
    std::string _dir;
};

}  // namespace

// Runs a real facade and transport against a development server in the same process. The server
// must start first because the settings need its address, and the transport is installed before
// the facade is created. TearDown goes the other way: facade, transport, server, then the
// directory.
class RoundTripTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.start());
        TransportSettings settings;
        settings.start_threads = false;
        settings.server_list_host = server.http_host();
        settings.default_gate = server.http_host();
        settings.http.connect_timeout_s = 2;
        settings.http.total_timeout_s = 5;
        // With a single attempt, a failed fetch is reported without being repeated.
        settings.http.attempts = 1;
        zq_sockets::set_singleton(std::make_unique<zq_sockets>(settings));
        // The process id keeps test processes running side by side from sharing, or deleting, one
        // directory.
        dir = std::filesystem::temp_directory_path() / ("facade_roundtrip_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        dirSettings = std::make_unique<DirSettings>(dir.string());
        net = new NetManager(&scheduler);
        net->setSceneEvents(&scene);
        net->setPlayerEvents(&player);
        // The facade gets a plain pointer while the fixture keeps ownership, so dirSettings has to
        // outlive net. It does, since TearDown releases net before the members are destroyed.
        net->setSettingsSource(dirSettings.get());
    }
    void TearDown() override {
        net->release();
        net = nullptr;
        zq_sockets::set_singleton(nullptr);
        server.stop();
        std::filesystem::remove_all(dir);
    }

    // Polls the facade as a screen does, bounded in real time.
    bool waitFor(_MsgEnum id) {
        // Waiting does not take the message. On true it is still queued, for receieveMessage or
        // for a push pass; false means five seconds went by without it.
        return devserver::DevServer::wait_until([&] { return net->newMessage(id) == 1; }, 5.0);
    }

    void connectAndLogin() {
        net->setSocketIp("127.0.0.1");
        net->setSocketPort(std::to_string(server.tcp_port()));
        net->connectSocket();
        // The connection comes up some time after connectSocket returns, so the login must wait
        // for the connected state.
        ASSERT_TRUE(devserver::DevServer::wait_until([&] { return net->getNetState() == NET_STATE_CONNECTED; }));
        ASSERT_EQ(1, net->sendMessage(MSG_LOGIN, {{"userid", 7}, {"pwd", "pw-secret-1"}}));
        ASSERT_TRUE(waitFor(MSG_LOGIN));
        ASSERT_EQ(1, net->receieveMessage(MSG_LOGIN));
        // The user state is checked after the login reply has been taken, not merely after it has
        // arrived.
        ASSERT_EQ(1, net->getUserState());
    }

    void putGate(const std::string& maintenance) {
        nlohmann::json entry = {{"gs_name", "sea"},
                                {"gs_ip", "127.0.0.1"},
                                {"gs_port", std::to_string(server.tcp_port())},
                                {"check_gs_ip", "127.0.0.2"},
                                {"check_gs_port", "1"},
                                {"version", "1.2.0"},
                                {"check_version", "1.3.0"},
                                {"client_plist_url", "http://127.0.0.1/GamePlist.zip"},
                                {"check_client_plist_url", "http://127.0.0.1/check.zip"},
                                {"client_app_down_url", "http://127.0.0.1/app"},
                                {"is_maintenance", maintenance},
                                {"gm_login_str", "open-sesame"}};
        // The braces around entry make a JSON array with one element, the shape the gate parser
        // expects under "list".
        server.put_file(kGatePath, nlohmann::json{{"list", {entry}}}.dump());
    }

    devserver::DevServer server;
    std::filesystem::path dir;
    std::unique_ptr<DirSettings> dirSettings;
    // Declared ahead of net, which is given its address and is released in TearDown while the
    // scheduler still exists.
    engine::Scheduler scheduler;
    // Must stay above scene, because members are initialised in declaration order and scene is
    // initialised from net.
    NetManager* net = nullptr;
    RecordingScene scene{net};
    RecordingPlayer player;
};

TEST_F(RoundTripTest, RequestAndReplyBodiesCrossTheWireByTheConversionRules) {
    server.on(MSG_LOGIN, [](const nlohmann::json&, devserver::DevSession&) {
        devserver::DevReply reply;
        reply.body = {{"userid", 7}};
        return reply;
    });
    server.on(MSG_PLAYER_STATUS, [](const nlohmann::json& request, devserver::DevSession&) {
        devserver::DevReply reply;
        // Each member exercises one rule for incoming values: echo returns the request as the
        // server parsed it, big is 2^32 and so too large for 32 bits, rate is a fraction, and gap
        // has a null in the middle.
        reply.body = {{"echo", request}, {"big", 4294967296LL}, {"rate", 0.5}, {"gap", {1, nullptr, 3}}};
        return reply;
    });
    engine::LogCapture log;
    connectAndLogin();
    EXPECT_EQ((VariantMap{{"userid", 7}, {"pwd", "pw-secret-1"}}), net->getReceieveSendBody());

    // The empty map goes out as null, while the null inside the list keeps its place, as the wire
    // text below shows.
    VariantMap body{{"language", 2}, {"l", VariantList{1, engine::Variant(), 2}}, {"e", VariantMap{}}};
    ASSERT_EQ(1, net->sendMessage(MSG_PLAYER_STATUS, body));
    ASSERT_TRUE(waitFor(MSG_PLAYER_STATUS));
    ASSERT_EQ(1, net->receieveMessage(MSG_PLAYER_STATUS));

    std::string wire;
    for (const devserver::DevReceived& r : server.received())
        if (r.id == MSG_PLAYER_STATUS) wire = r.text;
    EXPECT_EQ("{\"e\":null,\"l\":[1,null,2],\"language\":2}\n", wire);

    VariantMap& reply = net->getReceieveBody();
    // Nulls are dropped on the way in: member "e" disappears and the list [1,null,2] becomes
    // [1,2], so later elements move to a lower index.
    EXPECT_EQ((VariantMap{{"l", VariantList{1, 2}}, {"language", 2}}), reply["echo"].asMap());
    // A whole number beyond the 32-bit range arrives as a double.
    EXPECT_EQ(engine::Variant(4294967296.0), reply["big"]);
    EXPECT_EQ(engine::Variant(0.5), reply["rate"]);
    EXPECT_EQ((VariantList{1, 3}), reply["gap"].asList());
    EXPECT_EQ(MSG_PLAYER_STATUS, net->getReceievePara());
    EXPECT_FALSE(log.contains("pw-secret-1"));
}

TEST_F(RoundTripTest, AFatalNumberFromTheServerRaisesTheDialogAndClosesTheConnection) {
    server.on(MSG_FRIEND_LIST, [](const nlohmann::json&, devserver::DevSession&) {
        devserver::DevReply reply;
        reply.body = {{"errno", 103}};
        return reply;
    });
    connectAndLogin();
    ASSERT_EQ(1, net->sendMessage(MSG_FRIEND_LIST));
    ASSERT_TRUE(waitFor(MSG_FRIEND_LIST));
    // A fatal errno makes the take return 0 and raises the dialog, yet the body stays readable
    // afterwards.
    EXPECT_EQ(0, net->receieveMessage(MSG_FRIEND_LIST));
    EXPECT_EQ((Calls{"fatal 0 103"}), scene.calls);
    EXPECT_EQ(103, net->getReceieveBody()["errno"].asInt());
    // The closed state is awaited because it need not be reached by the time receieveMessage
    // returns.
    EXPECT_TRUE(devserver::DevServer::wait_until([&] { return net->getNetState() == NET_STATE_CLOSED; }));
}

TEST_F(RoundTripTest, ServerPushesReachThePlayerStateThroughThePushCheck) {
    connectAndLogin();
    server.push_all(3009, {{"mailid", 1}});
    server.push_all(MSG_MAIL_NOTIFY, {{"mailid", 5}});
    server.push_all(MSG_QUEST_NOTIFY, {{"list", {4}}});
    // The pushes travel in order over one connection, so once the last has arrived the earlier
    // ones are queued too, and a single pass can handle them. The one numbered 3009 leaves no
    // trace in either recorder.
    ASSERT_TRUE(waitFor(MSG_QUEST_NOTIFY));
    net->notifyCheck(1.0f);
    EXPECT_EQ((Calls{R"(mail {"mailid":5})", "quest done 4"}), player.calls);
    EXPECT_EQ((Calls{"mail notice"}), scene.calls);

    server.push_all(MSG_MULTIPLE_LOGIN, nlohmann::json::object());
    ASSERT_TRUE(waitFor(MSG_MULTIPLE_LOGIN));
    net->notifyCheck(1.0f);
    EXPECT_EQ((Calls{"mail notice", "fatal 1 0"}), scene.calls);
}

TEST_F(RoundTripTest, TheGateLetsTheMaintenancePasswordThroughAndNeverLogsIt) {
    struct Case {
        const char* what;
        const char* maintenance;
        bool passwordFile;
        int noticeType;
    };
    const Case cases[] = {
        {"open server", "0", false, NOTICE_TYPE_CONNECT},
        {"maintenance without the file", "1", false, NOTICE_TYPE_MAINTENANCE},
        {"maintenance with the password", "1", true, NOTICE_TYPE_CONNECT},
    };
    for (const Case& c : cases) {
        putGate(c.maintenance);
        std::filesystem::path file = dir / "Maintain.Password";
        // Removes what an earlier case may have written, so the file exists just for the case that
        // asks for it.
        std::filesystem::remove(file);
        // The temporary stream closes at the end of its statement, so the file is complete before
        // connectPHP runs.
        if (c.passwordFile)
            std::ofstream(file) << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>MAINTAIN_PASSWORD</key>"
                                   "<string>open-sesame</string></dict></plist>";
        engine::LogCapture log;
        net->connectPHP();
        ASSERT_TRUE(waitFor(MSG_GATE_CONFIG)) << c.what;
        ASSERT_EQ(1, net->receieveMessage(MSG_GATE_CONFIG)) << c.what;
        EXPECT_EQ(c.noticeType, net->getReceieveBody()["noticetype"].asInt()) << c.what;
        EXPECT_TRUE(log.contains("nick:sea version:1.2.0 language:2")) << c.what;
        // The password must stay out of the log both when it is read from the file and when it
        // arrives inside the gate entry.
        EXPECT_FALSE(log.contains("open-sesame")) << c.what;
    }
    // The body left over is that of the last case, where the password opened the gate. It carries
    // the current port, not the check port "1".
    EXPECT_EQ(std::to_string(server.tcp_port()), net->getReceieveBody()["port"].asString());
    EXPECT_EQ("http://127.0.0.1/GamePlist.zip", net->getDownloadURL());
}

TEST_F(RoundTripTest, TheServerListArrivesAsAPseudoReplyAndChoosesTheServer) {
    nlohmann::json list = {{"gc_server_ip", "127.0.0.1"},
                           {"gc_server_port", "1"},
                           {"list",
                            {{{"server_id", "4"},
                              {"name1", "a"},
                              {"name2", "Four"},
                              {"name1_en", "a"},
                              {"name2_en", "Four EN"},
                              {"state", "1"},
                              {"recommend", "1"},
                              {"gs_nick", "sea4"},
                              {"php_ip_port", server.http_host()},
                              {"php_url_str", kGatePath}}}}};
    server.put_file(zq_sockets::kServerListPath, list.dump());
    net->connectServerPHP();
    ASSERT_TRUE(waitFor(MSG_SERVER_LIST));
    ASSERT_EQ(1, net->receieveMessage(MSG_SERVER_LIST));
    // The facade is handed the list by its caller, and the lookups below rely on that having
    // happened.
    net->setServerInfoList(net->getReceieveBody()["list"].asList());
    // The language is 2 and the entry has no name for it, so the plain name2 is used rather than
    // the English one.
    EXPECT_EQ("Four", net->getServerNameByServerID(4));
    // Id 5 is not in the list, so the call returns 0 and the chosen id reads 1. Id 4 is listed and
    // is adopted.
    EXPECT_EQ(0, net->setServerByUID(5));
    EXPECT_EQ(1, net->getServerUID());
    EXPECT_EQ(1, net->setServerByUID(4));
    EXPECT_EQ(4, net->getServerUID());
}
