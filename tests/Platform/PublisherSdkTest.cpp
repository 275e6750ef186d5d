/*
 * Checks the manager that links the game to the publisher's login on the host: login, logout,
 * account switching, friend requests and the payment type query. Host events enter through natives
 * on the main activity, and the tests then look at the manager's login state, the current scene,
 * the music journal and the host's call records. Logout is the central path. The
 * shouldBackToInitScene flag decides between asking for a new login and returning to the startup
 * scene, and a battle that is still loading postpones it.
 */
#include "Core/Frame/BattleScene.h"
#include "Core/Frame/PlaceholderInitScene.h"
#include "Platform/FacebookFriendsDelegate.h"
#include "Platform/PlatformModule.h"
#include "Platform/ThirdPartySDKForAndroid.h"
#include "PlatformFixture.h"
#include "engine/audio/SimpleAudioEngine.h"

namespace {

using host::HostValue;

// A battle scene as the logout sees it: while loading it remembers a
// logout and carries it out when its loading ends.
class LoadingBattle : public engine::Scene, public BattleScene {
public:
    static LoadingBattle* create() { return engine::createAndInit<LoadingBattle>(); }
    // A logout is remembered only if this was asked while loading. Once set, the mark stays, so
    // later calls can't lose it.
    bool checkLoadingState() override {
        ++asked;
        _remembered = _remembered || loading;
        return loading;
    }
    void endLoading() {
        // Cleared before the handler runs, so that a logout which asks again gets false and isn't
        // postponed a second time.
        loading = false;
        if (_remembered) runLogoutHandler();
    }
    bool loading = true;
    int asked = 0;

private:
    bool _remembered = false;
};

class Friends : public FacebookFriendsDelegate {
public:
    void facebookFriendsUpdate(const std::string&, const std::string&, const engine::VariantList&) override { ++told; }
    int told = 0;
};

class PublisherSdk : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        sdk = ThirdPartySDKManager::getInstance();
        // The audio engine is a singleton with a journal, so the reset makes musicStops count this
        // test's stops alone.
        engine::SimpleAudioEngine::getInstance()->reset();
    }
    // Also false when no scene is current, because the cast of a null pointer gives null.
    bool onStartupScene() const { return dynamic_cast<PlaceholderInitScene*>(scenes->getNowScene()) != nullptr; }
    std::size_t musicStops() const {
        return engine::SimpleAudioEngine::getInstance()->journal(engine::AudioEvent::Kind::StopMusic).size();
    }

    ThirdPartySDKManager* sdk = nullptr;
};

// These hooks exist on the manager but do nothing on the host for Android. Even openURL leaves the
// call records empty.
TEST_F(PublisherSdk, TheAndroidManagerIsTheOneAndHasNoEditionOfItsOwn) {
    EXPECT_NE(dynamic_cast<ThirdPartySDKForAndroid*>(sdk), nullptr);
    EXPECT_FALSE(ThirdPartySDKManager::isVarnokVersion());
    EXPECT_FALSE(ThirdPartySDKManager::isDravelVersion());
    EXPECT_EQ(sdk->getPlatformDesc(), "android");
    sdk->trackRegisterEvent(1);
    sdk->trackTutorialFinishEvent();
    sdk->trackPurchaseEvent(0.99f);
    sdk->enterGame();
    sdk->sendSupport();
    sdk->userCenter();
    sdk->relateFacebook();
    sdk->relateGooglePlay();
    sdk->relateGameCenter();
    sdk->openURL("https://www.facebook.com/pelmoran");
    EXPECT_TRUE(host.calls().empty()) << "the hooks ask nothing of the host";
}

// The third argument is the flag, and only the value 1 passes the Facebook account on: 0 and 2
// leave it logged out although id and name are supplied. With 1 and null texts the account counts
// as logged in with an empty id and name. Token and id of the publisher's account are kept in each
// case.
TEST_F(PublisherSdk, TheHostsLoginKeepsTheAccountAndHandsAFacebookAccountOnOnlyWithFlagOne) {
    struct Case {
        host::HostArgs args;
        bool facebook;
        std::string id, name;
    };
    const Case cases[] = {
        {{HostValue("tok"), HostValue("sdk-7"), HostValue(1), HostValue("100001"), HostValue("Ann")},
         true,
         "100001",
         "Ann"},
        {{HostValue("tok"), HostValue("sdk-7"), HostValue(1), HostValue::null(), HostValue::null()}, true, "", ""},
        {{HostValue("tok"), HostValue("sdk-7"), HostValue(0), HostValue("100001"), HostValue("Ann")}, false, "", ""},
        {{HostValue("tok"), HostValue("sdk-7"), HostValue(2), HostValue("100001"), HostValue("Ann")}, false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[2].asInt());
        // Both singletons keep their state between cases. Without the reset, the Facebook login of
        // the first two cases would still show in those with flag 0 and 2.
        sdk->resetState();
        FacebookController::getInstance()->clearFacebookAccount();
        host::NativeRegistry::instance().invoke(host::kMainActivityClass, "setUserInfo", c.args);
        EXPECT_TRUE(sdk->getIsLogin());
        EXPECT_EQ(sdk->getThirdPartyToken(), "tok");
        EXPECT_EQ(sdk->getThirdPartyID(), "sdk-7");
        EXPECT_EQ(FacebookController::getInstance()->isAccountLogged(), c.facebook);
        EXPECT_EQ(FacebookController::getInstance()->getFacebookID(), c.id);
        EXPECT_EQ(FacebookController::getInstance()->getFacebookName(), c.name);
    }
}

TEST_F(PublisherSdk, ALogoutOnTheLoginLayerAsksForANewLoginAndKeepsTheScene) {
    engine::Scene* title = enter(engine::Scene::create());
    sdk->setUserInfo("tok", "sdk-7");
    sdk->setShouldBackToInitScene(false);
    // Keeps the new login request unanswered, so the login flag stays down and can be checked.
    platform.setAnswersLogin(false);
    ASSERT_TRUE(host::NativeRegistry::instance().invoke(host::kMainActivityClass, "userLogout", {}));
    EXPECT_FALSE(sdk->getIsLogin());
    EXPECT_EQ(host.callCount("loginOrvixgame"), 1u);
    EXPECT_EQ(scenes->getNowScene(), title);
    EXPECT_EQ(musicStops(), 0u);
}

TEST_F(PublisherSdk, ALogoutInTheGameReturnsToTheStartupScene) {
    enter(BareHub::create());
    sdk->setUserInfo("tok", "sdk-7");
    // Set for a player who is past the login layer. Logout then stops the music and changes the
    // scene, and it doesn't ask the host for a login.
    sdk->setShouldBackToInitScene(true);
    sdk->logout();
    EXPECT_FALSE(sdk->getIsLogin());
    EXPECT_EQ(host.callCount("loginOrvixgame"), 0u);
    EXPECT_EQ(musicStops(), 1u);
    EXPECT_TRUE(onStartupScene());
    EXPECT_EQ(sdk->getThirdPartyToken(), "tok") << "only the login flag falls";
}

// Built on the connected fixture and not on PublisherSdk, because the test needs a live connection
// to see it closed. It therefore fetches the manager itself.
class PublisherSdkConnected : public ConnectedPlatformTest {};

TEST_F(PublisherSdkConnected, ALogoutInTheGameClosesTheConnectionForTheNextLogIn) {
    enter(BareHub::create());
    ThirdPartySDKManager* sdk = ThirdPartySDKManager::getInstance();
    sdk->setShouldBackToInitScene(true);
    sdk->logout();
    EXPECT_NE(net->getNetState(), NET_STATE_CONNECTED);
}

TEST_F(PublisherSdk, ALogoutWhileABattleLoadsWaitsUntilTheLoadingEnds) {
    LoadingBattle* battle = enter(LoadingBattle::create());
    sdk->setUserInfo("tok", "sdk-7");
    sdk->setShouldBackToInitScene(true);
    host::NativeRegistry::instance().invoke(host::kMainActivityClass, "userLogout", {});
    // One question to the battle is enough to put the logout off: login flag, scene and music stay
    // as they were.
    EXPECT_EQ(battle->asked, 1);
    EXPECT_TRUE(sdk->getIsLogin());
    EXPECT_EQ(scenes->getNowScene(), battle);
    EXPECT_EQ(musicStops(), 0u);

    // Installs the logout handler that the battle runs when its loading ends, so it must come
    // before endLoading.
    PlatformModule::install();
    battle->endLoading();
    EXPECT_FALSE(sdk->getIsLogin());
    EXPECT_TRUE(onStartupScene());
    // The handler is static and would outlive this test, so it is emptied here.
    BattleScene::setLogoutHandler({});
}

// The new token and id survive the logout that follows, because logout lowers only the login flag.
// The old relation screen is dropped as well, so a late relate result can't reach it.
TEST_F(PublisherSdk, SwitchingAccountsKeepsTheNewAccountForgetsTheRelationScreenAndLogsOut) {
    enter(BareHub::create());
    Friends screen;
    sdk->setUserInfo("old", "sdk-1");
    sdk->setShouldBackToInitScene(true);
    sdk->setFacebookFriendsDelegate(&screen);
    host::NativeRegistry::instance().invoke(host::kMainActivityClass, "switchAccount",
                                            {HostValue("new-token"), HostValue("sdk-2")});
    EXPECT_EQ(sdk->getThirdPartyToken(), "new-token");
    EXPECT_EQ(sdk->getThirdPartyID(), "sdk-2");
    EXPECT_FALSE(sdk->getIsLogin());
    EXPECT_EQ(sdk->getFacebookFriendsDelegate(), nullptr);
    EXPECT_TRUE(onStartupScene());
    // Sends such a late result. The screen still exists, so its counter would show a call.
    host::NativeRegistry::instance().invoke(host::kMainActivityClass, "handleRelateResult",
                                            {HostValue("1"), HostValue("A"), HostValue::null()});
    EXPECT_EQ(screen.told, 0);
}

TEST_F(PublisherSdk, TheLoginAndFriendRequestsReachTheMainActivity) {
    platform.setAnswersLogin(true);
    platform.setSdkAccount("token-5", "sdk-5");
    sdk->login();
    sdk->fetchFacebookFriends();
    // Read before any frame has run, so the list holds just the two requests in the order they
    // were made.
    EXPECT_EQ(callNames(), (std::vector<std::string>{"loginOrvixgame", "fetchFacebookFriends"}));
    ASSERT_TRUE(stepUntil([&] { return sdk->getIsLogin() && FacebookController::getInstance()->isFriendsReceived(); }));
    EXPECT_EQ(sdk->getThirdPartyID(), "sdk-5");
    // The token arrives with the login answer and must not be written to the log.
    EXPECT_FALSE(app.log().contains("token-5"));
}

TEST_F(PublisherSdk, AMissingLoginMethodLeavesTheLoginOpen) {
    platform.removeMethod(host::kMainActivityClass, "loginOrvixgame");
    sdk->login();
    // A few frames give an answer time to arrive, so the flag that stays down means that no login
    // came.
    app.step(5);
    EXPECT_FALSE(sdk->getIsLogin());
    EXPECT_TRUE(app.log().contains("loginOrvixgame is null"));
}

TEST_F(PublisherSdk, ThePaymentTypeQueryCarriesTheServerThePlayerAndTheLevelPlusOne) {
    account->setPlayerID(5001);
    engine::VariantMap status;
    status["nickname"] = "Tamsin";
    // No experience means level 0, the lowest case for the plus one in the query.
    status["exp"] = 0;
    player->loadPlayerStatus(status);
    sdk->queryPaymentType();
    const std::vector<host::HostCall> queries = host.callsTo("queryPaymentType");
    ASSERT_EQ(queries.size(), 1u);
    NetManager* net = NetManager::getInstance();
    const int server = net->getServerUID();
    // Server and player id travel as text, the level as an int. The server values are read from
    // the same NetManager, so the check holds without a connection.
    EXPECT_EQ(queries[0].args, (host::HostArgs{HostValue("Tamblin"), HostValue(std::to_string(server)),
                                               HostValue(net->getServerNameByServerID(server)), HostValue("5001"),
                                               HostValue("Tamsin"), HostValue(player->getPlayerLevel() + 1)}));
    EXPECT_EQ(queries[0].args[5], HostValue(1)) << "level 0 is sent as 1";
}

}  // namespace
