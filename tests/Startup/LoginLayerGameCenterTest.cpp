// The games-service login screen: the stop at the local-or-account choice and
// the flags its two answers hand to the start-up scene. Its layout is a test
// screen of its own, found ahead of the game's login layout.

#include <nlohmann/json.hpp>

#include "Startup/LoginLayerGameCenter.h"
#include "Startup/StartupFixture.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/ui/MenuItem.h"

namespace {

// Tags in the test layout: the panel and the menu are children of the login layer, and the three
// buttons are children of the menu.
constexpr int kChoicePanelTag = 60;
constexpr int kMenuTag = 100;
constexpr int kEnterButton = 0;
constexpr int kOkButton = 3;
constexpr int kCancelButton = 4;

// Gives one account entry per server id, in the order passed; only server_id differs between them.
engine::VariantList accountsOn(std::initializer_list<int> ids) {
    engine::VariantList list;
    for (int id : ids)
        list.push_back(engine::Variant(
            engine::VariantMap{{"server_id", engine::Variant(id)}, {"nickname", engine::Variant("Pip")}}));
    return list;
}

}  // namespace

// Puts a one-server list on the local server and opens the title with a chosen local player and
// account list. The tests then press the menu's buttons and read the outcome from the last
// timeline, the start-up scene and the saved account.
class GameCenterLoginTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        const std::string resources = std::string(GAME_SOURCE_DIR) + "/Resources/";
        // The order decides which login layout is built: with BuilderExport ahead of the fixtures,
        // the cast in openWith would find no LoginLayerGameCenter.
        files().setSearchPaths({dir(), std::string(GAME_SOURCE_DIR) + "/tests/Startup/fixtures/",
                                resources + "BuilderExport/", resources + "Language/"});
        const nlohmann::json entry = {{"server_id", "1"},
                                      {"name1", "One"},
                                      {"name2", "One"},
                                      {"state", "1"},
                                      {"recommend", "1"},
                                      {"gs_nick", devserver::GameLogic::kGsNick},
                                      {"php_ip_port", game.serverListHost()},
                                      {"php_url_str", devserver::GameLogic::kGatePath}};
        // The inner braces make "list" an array holding the single entry.
        server.put_file(devserver::GameLogic::kServerListPath, nlohmann::json{{"list", {entry}}}.dump());
    }

    // The title with a local player stored and the account list given; the
    // recommended server 1 is selected.
    LoginLayerGameCenter* openWith(int localPlayer, int localServer, const engine::VariantList& accounts) {
        account->setLocalPlayerID(localPlayer);
        account->setLocalServerUID(localServer);
        // Wipes the server that an earlier case in the same test may have saved, so a saved 1 can
        // only come from the current one.
        account->setLastServerUID(-1);
        account->saveData();
        net->setGameCenterAccount(accounts);
        auto* login = dynamic_cast<LoginLayerGameCenter*>(openTitle());
        EXPECT_NE(login, nullptr) << "the test layout builds the games-service class";
        if (login) {
            EXPECT_EQ(login->getSelectedServerId(), 1);
        }
        return login;
    }
    // Activates the item directly, without a touch. A failed ASSERT leaves only this helper, and
    // the calling test runs on.
    static void press(engine::Node* login, int button) {
        auto* item = dynamic_cast<engine::MenuItem*>(login->getChildByTag(kMenuTag)->getChildByTag(button));
        ASSERT_NE(item, nullptr) << button;
        item->activate();
    }
    // The name changes only when another timeline is run, so an unchanged name shows that a press
    // started none.
    static std::string lastTimeline(engine::Node* login) {
        return engine::TimelineManager::fromNode(login)->getLastRunTimelineName();
    }
    // The last server as saved, not as held in memory.
    int savedLastServer() {
        // Clearing the memory first makes the value come from storage. The account object is left
        // holding the saved state, so call this after the other checks of a case.
        account->resetState();
        account->loadData();
        return account->getLastServerUID();
    }
};

TEST_F(GameCenterLoginTest, SetUpHidesTheChoiceAndEnterStopsAtItOnlyForALocalPlayerOnTheServerWithoutAnAccountThere) {
    struct Case {
        const char* name;
        int localPlayer;
        int localServer;
        engine::VariantList accounts;
        bool chooses;
    };
    // Entering stops at the choice when a local player exists, its server is the selected server 1
    // and the account has no player on server 1. Each case that goes straight in breaks one
    // condition: accounts on 2 and 1 include the selected server, local server 2 is not 1, and
    // player id 0 means no local player. Player id 1 marks the lowest id that counts.
    const Case cases[] = {
        {"local player here, no account anywhere", 5001, 1, {}, true},
        {"lowest player id, account only elsewhere", 1, 1, accountsOn({2}), true},
        {"the account owns a player here", 5001, 1, accountsOn({2, 1}), false},
        {"local player on another server", 5001, 2, {}, false},
        {"no local player", 0, 1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoginLayerGameCenter* login = openWith(c.localPlayer, c.localServer, c.accounts);
        ASSERT_NE(login, nullptr);
        // The scene lets go of the login layer once entering begins, yet its timeline is still
        // read after that; this reference keeps it alive.
        engine::RefPtr<LoginLayerGameCenter> keep(login);
        EXPECT_EQ(lastTimeline(login), "arrange_blank");
        EXPECT_FALSE(login->getChildByTag(kChoicePanelTag)->isVisible());

        press(login, kEnterButton);
        if (c.chooses) {
            EXPECT_EQ(lastTimeline(login), "arrange_choose");
            EXPECT_TRUE(login->getChildByTag(kChoicePanelTag)->isVisible());
            // No InitNode and the login layer still in place: entering has not begun.
            EXPECT_EQ(initScene()->getInitNode(), nullptr);
            EXPECT_EQ(initScene()->getLoginLayer(), login);
            EXPECT_EQ(savedLastServer(), -1) << "nothing is saved before the choice";
        } else {
            EXPECT_EQ(lastTimeline(login), "arrange_blank");
            // Going straight in sets neither force flag; the server is both handed to the net
            // manager and saved.
            ASSERT_NE(initScene()->getInitNode(), nullptr);
            EXPECT_FALSE(initScene()->getInitNode()->getIsForceLocal());
            EXPECT_FALSE(initScene()->getInitNode()->getIsForceGameCenter());
            EXPECT_EQ(initScene()->getLoginLayer(), nullptr);
            EXPECT_EQ(net->getServerUID(), 1);
            EXPECT_EQ(savedLastServer(), 1);
        }
    }
}

TEST_F(GameCenterLoginTest, BothAnswersToTheChoiceSaveTheServerAndEnterDifferingOnlyInSoundAndFlags) {
    struct Case {
        int button;
        const char* sound;
        bool forceGameCenter;
    };
    // Both answers enter server 1 and leave the force-local flag off; only cancel turns the
    // game-center flag on.
    for (const Case& c :
         {Case{kOkButton, "SE_button_confirm.mp3", false}, Case{kCancelButton, "SE_button_cancel.mp3", true}}) {
        SCOPED_TRACE(c.sound);
        LoginLayerGameCenter* login = openWith(5001, 1, {});
        ASSERT_NE(login, nullptr);
        press(login, kEnterButton);
        ASSERT_EQ(lastTimeline(login), "arrange_choose");

        // Drops whatever the enter press played, so the single effect expected below belongs to
        // the answer.
        engine::SimpleAudioEngine::getInstance()->clearJournal();
        press(login, c.button);
        const auto sounds = engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::PlayEffect);
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0].file, c.sound);
        InitNode* machine = initScene()->getInitNode();
        ASSERT_NE(machine, nullptr);
        EXPECT_FALSE(machine->getIsForceLocal());
        EXPECT_EQ(machine->getIsForceGameCenter(), c.forceGameCenter);
        EXPECT_EQ(initScene()->getLoginLayer(), nullptr);
        EXPECT_EQ(net->getServerUID(), 1);
        EXPECT_EQ(savedLastServer(), 1);
    }
}

TEST_F(GameCenterLoginTest, EnterIsIgnoredWhileTheServerListIsAwaited) {
    // Replaces the list from SetUp with an error reply, so the title comes up without a server
    // list and stays waiting.
    server.put_file(devserver::GameLogic::kServerListPath, R"({"errno": 300})");
    account->setLocalPlayerID(5001);
    account->setLocalServerUID(0);
    account->saveData();
    scenes->changeInitScene();
    app.step();
    ASSERT_TRUE(stepUntil([&] { return fatalDialog() != nullptr; }));
    auto* login = dynamic_cast<LoginLayerGameCenter*>(initScene()->getLoginLayer());
    ASSERT_NE(login, nullptr);
    // Makes sure the press below meets the waiting state; otherwise the missing choice would prove
    // nothing.
    ASSERT_TRUE(login->isWaitingList());
    press(login, kEnterButton);
    EXPECT_EQ(lastTimeline(login), "arrange_blank") << "no choice while waiting";
    // The press must not skip the choice and start entering either.
    EXPECT_EQ(initScene()->getInitNode(), nullptr);
}
