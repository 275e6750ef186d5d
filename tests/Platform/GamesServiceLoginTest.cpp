/*
 * Checks the games-service login and the calls the host's activities make into the game. In one
 * direction the login centre asks host classes for the sign-in state and the player's id and name;
 * in the other, native functions invoked by name read the stored ids, restart the game or check
 * its connection. The restart and check tests need a live server connection and may close it, so
 * their loops reconnect before each pass. Their results are read from the current scene, the
 * network state and the messages the server received.
 */
#include "Core/Frame/PlaceholderInitScene.h"
#include "Platform/GooglePlayManager.h"
#include "Platform/IABManager.h"
#include "PlatformFixture.h"

namespace {

using host::HostValue;

// Message number under which the server records a stamina query; the test of checkGame counts its
// arrivals.
constexpr uint32_t kAskEnergy = 2013;

class GamesService : public PlatformTest {
protected:
    LoginCenter* login() { return LoginCenter::getInstance(); }
};

TEST_F(GamesService, AnswersFromTheHostsGamesServiceClasses) {
    EXPECT_NE(dynamic_cast<GooglePlayManager*>(login()), nullptr);
    platform.setGamesService(true, true, "g-1001", "Player One");
    EXPECT_TRUE(login()->getAuthenticateOver());
    EXPECT_TRUE(login()->getUserAuthenticated());
    EXPECT_EQ(login()->getPlayerLoginID(), "g-1001");
    EXPECT_EQ(login()->getPlayerDisplayName(), "Player One");
    const std::vector<host::HostCall> signedIn = host.callsTo("isUserSignedIn");
    ASSERT_EQ(signedIn.size(), 1u);
    EXPECT_EQ(signedIn[0].classPath, host::kGamesServiceHelperClass) << "looked up on the sign-in class";
    EXPECT_EQ(signedIn[0].target.classPath, host::kGamesServiceActivityClass) << "called on the games activity";

    // The same login centre now answers differently, which shows that the state is asked from the
    // host again and not remembered from the first calls.
    platform.setGamesService(false, false, "", "");
    EXPECT_FALSE(login()->getAuthenticateOver());
    EXPECT_FALSE(login()->getUserAuthenticated());

    login()->authenticateLocalUser();
    EXPECT_EQ(host.callCount("gameServicesSignIn"), 1u);
}

// A missing class or method gives a plain default, false or an empty text, and a log line that
// names what was not found. Nothing is thrown, so the login simply never counts as over.
TEST_F(GamesService, WithTheClassesMissingTheSignInIsNeverOverAndTheIdsAreEmpty) {
    platform.removeClass(host::kGamesServiceHelperClass);
    platform.removeClass(host::kGamesServiceActivityClass);
    platform.removeMethod(host::kMainActivityClass, "getPlayerId");
    platform.removeMethod(host::kMainActivityClass, "getPlayerDisplayName");
    EXPECT_FALSE(login()->getAuthenticateOver());
    EXPECT_FALSE(login()->getUserAuthenticated());
    EXPECT_EQ(login()->getPlayerLoginID(), "");
    EXPECT_EQ(login()->getPlayerDisplayName(), "");
    for (const char* line : {"getAuthenticateOver is null", "getBaseGameActivity is null", "getPlayerId is null",
                             "getPlayerDisplayName is null"})
        EXPECT_TRUE(app.log().contains(line)) << line;
}

TEST_F(GamesService, TheGamesActivityAsksTheStoredPlayerIds) {
    // The two ids differ, 5001 and 17, so an exchange of the two native functions would show.
    account->setPlayerID(5001);
    account->setLocalPlayerID(17);
    host::NativeRegistry& natives = host::NativeRegistry::instance();
    EXPECT_EQ(natives.invoke(host::kGamesServiceActivityClass, "getPlayerID", {})->asInt(), 5001);
    EXPECT_EQ(natives.invoke(host::kGamesServiceActivityClass, "getLocalPlayerID", {})->asInt(), 17);
}

TEST_F(GamesService, StartingFromTheLoginReturnsToTheStartupScene) {
    // The game starts on another scene, so finding the start-up scene afterwards proves that the
    // call changed it.
    enter(BareHub::create());
    host::NativeRegistry::instance().invoke(host::kMainActivityClass, "startGameFromLogin", {});
    EXPECT_NE(dynamic_cast<PlaceholderInitScene*>(scenes->getNowScene()), nullptr);
}

// Restarting and checking act on the connection, so these tests build on the connected fixture.
class GamesServiceConnected : public ConnectedPlatformTest {};

TEST_F(GamesServiceConnected, RestartingForgetsTheGamesIdResetsTheConnectionAndReturnsToTheStartup) {
    for (bool googlePlay : {false, true}) {
        SCOPED_TRACE(googlePlay ? "Google Play store" : "publisher store");
        // The pass before ended with the connection closed; without a new one the check that
        // restarting closes it would prove nothing.
        reconnectIfReset();
        IABManager* billing = googlePlay ? IABManager::create() : nullptr;
        // A null instance on the first pass makes getInstance fall back to the default store,
        // which is why the store is fetched after this line.
        ShopManager::setInstance(billing);
        ShopManager* store = ShopManager::getInstance();
        enter(BareHub::create());
        account->setGameCenterID("g-1001");
        // The id is saved as well as set, so the restart starts from an account that really has
        // one stored.
        account->saveData();
        app.log().clear();
        host::NativeRegistry::instance().invoke(host::kMainActivityClass, "restartGame", {});
        EXPECT_EQ(account->getGameCenterID(), "");
        EXPECT_NE(dynamic_cast<PlaceholderInitScene*>(scenes->getNowScene()), nullptr);
        EXPECT_NE(net->getNetState(), NET_STATE_CONNECTED) << "the connection is closed";
        // The two stores behave differently: the Google Play one drops its price list, while the
        // publisher's stays the same object and just logs that it has nothing to restart.
        if (billing) {
            EXPECT_EQ(billing->getPriceListSize(), 0);
        } else {
            EXPECT_EQ(ShopManager::getInstance(), store);
            EXPECT_TRUE(app.log().contains("restart: the store pays through the publisher platform"));
        }
    }
}

// Two conditions decide. With no scene, or with a request still unanswered, the game goes back to
// the start-up; otherwise it stays where it is, and asks the stamina on the hub but not on the
// start-up scene.
TEST_F(GamesServiceConnected, CheckingTheGameAsksTheStaminaOnTheHubAndResetsABrokenConnection) {
    enum class Where { Nothing, Hub, Startup, HubAwaitingAnswer };
    struct Case {
        const char* name;
        Where where;
        std::size_t energyQueries;
        bool reset;
    } cases[] = {
        {"no scene", Where::Nothing, 0, true},
        {"hub", Where::Hub, 1, false},
        {"start-up", Where::Startup, 0, false},
        {"hub with a request unanswered", Where::HubAwaitingAnswer, 0, true},
    };
    // Message 9999 gets no reply, so sending it leaves a request open for as long as the last case
    // needs.
    server.misbehave(9999, devserver::Misbehaviour::NeverAnswer, 100);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reconnectIfReset();
        engine::Scene* scene = nullptr;
        switch (c.where) {
            case Where::Nothing:
                scenes->setNowScene(nullptr);
                break;
            case Where::Hub:
            case Where::HubAwaitingAnswer:
                scene = enter(BareHub::create());
                break;
            case Where::Startup:
                scene = enter(PlaceholderInitScene::create());
                break;
        }
        // Every earlier request answered, so only this case's counts.
        ASSERT_TRUE(waitUntil([] { return zq_sockets::singleton().get_oldest_time() == 0; }));
        if (c.where == Where::HubAwaitingAnswer) {
            net->sendMessage(static_cast<_MsgEnum>(9999));
            // The oldest-request time is 0 while nothing is outstanding, so a value other than 0
            // shows that the message is now waiting for its answer.
            ASSERT_TRUE(stepUntil([] { return zq_sockets::singleton().get_oldest_time() != 0; }));
        }
        // Entering the hub or reconnecting may have sent queries of its own; those must not count
        // for checkGame.
        server.clear_received();
        host::NativeRegistry::instance().invoke(host::kMainActivityClass, "checkGame", {});
        // The queries asked arrive however long the loopback takes; then a
        // while shows no more.
        std::size_t queries = 0;
        ASSERT_TRUE(waitUntil([&] { return received(kAskEnergy).size() >= c.energyQueries; }));
        // The result is ignored on purpose: running out of time is the good outcome. The lambda
        // stores the latest count at each try and stops early only if there is one query too many.
        stepUntil(
            [&] {
                queries = received(kAskEnergy).size();
                return queries > c.energyQueries;
            },
            0.3);
        EXPECT_EQ(queries, c.energyQueries);
        // Both halves are needed. In the start-up case the scene is already a
        // PlaceholderInitScene, so the type alone would look like a reset; only a different object
        // shows that the scene was replaced.
        const bool switched =
            scenes->getNowScene() != scene && dynamic_cast<PlaceholderInitScene*>(scenes->getNowScene()) != nullptr;
        EXPECT_EQ(switched, c.reset);
    }
}

}  // namespace
