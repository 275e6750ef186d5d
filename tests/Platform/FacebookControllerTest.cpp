/*
 * Runs the Facebook controller against a simulated host, with time moved on by hand. A test puts a
 * plugin state in place, calls the controller, steps the app so that its polls run, and then
 * compares three things: the controller's getters, the calls the host recorded, and the states
 * pushed to the recording friend screen. The polls read whatever plugin state is set at that
 * moment, so the order of setting a state and stepping decides the outcome. The controller comes
 * from getInstance, so tests and table rows that depend on a fresh session clear it first.
 */
#include "Platform/FacebookControllerForAndroid.h"
#include "PlatformFixture.h"

namespace {

using host::HostValue;

// The flags are texts, "TRUE" or "FALSE", not booleans. The state describes a finished sign-in
// with a readable friend list; tests turn single flags to "FALSE" to hold back or fail one part of
// it.
host::FacebookPluginState signedIn(const std::string& friendsJson = "[]") {
    host::FacebookPluginState state;
    state.status = "OPENED";
    state.userInfoOK = state.userInfoResponseOK = "TRUE";
    state.friendInfoOK = state.friendInfoResponseOK = "TRUE";
    state.userId = "100001";
    state.userName = "Ann";
    state.friendsJson = friendsJson;
    return state;
}

// Ids count up from 2000 and names from F0, so a count of 2 gives the ids "2000" and "2001", and a
// count of 0 gives "[]".
std::string friendsJson(int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::string("{\"id\":\"") + std::to_string(2000 + i) + "\",\"name\":\"F" +
                std::to_string(i) + "\"}";
    return text + "]";
}

class Facebook : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        // getInstance hands out the base type. If the cast fails, the fatal assertion ends SetUp
        // and the test body is not run, so no test works with a null controller.
        controller = dynamic_cast<FacebookControllerForAndroid*>(FacebookController::getInstance());
        ASSERT_NE(controller, nullptr);
        screen = RecordingFriendScreen::create();
        controller->setFacebookFriendDelegate(screen.get());
        // Calling login alone must not complete the sign-in here: the tests set the signed-in
        // plugin state themselves, at the moment they want the poll to find it.
        platform.setFacebookLoginOpensSession(false);
        platform.setFacebookPlugin(host::FacebookPluginState());
        player->setFacebookID("");
        // Comes last, so the call counts in a test start from zero whatever the set-up caused.
        host.clearRecords();
    }
    void TearDown() override {
        engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
        // A test may end while a poll is still scheduled on the controller. Its callbacks are
        // removed before the base tears down, so none can fire after the screen and the platform
        // state are gone.
        scheduler->unscheduleAllForTarget(controller);
        PlatformTest::TearDown();
    }

    FacebookControllerForAndroid* controller = nullptr;
    engine::RefPtr<RecordingFriendScreen> screen;
};

TEST_F(Facebook, ASignInReadyWithinTenSecondsOpensTheSessionAndAfterwardsTheFriendsArrive) {
    controller->openSessionNoBind();
    ASSERT_EQ(host.callsTo("login").size(), 1u);
    EXPECT_EQ(host.callsTo("login")[0].args, (host::HostArgs{HostValue(0), HostValue("login")}));
    EXPECT_FALSE(controller->getIsInRequest());

    // 9.9 seconds lies just inside the ten-second limit, so the state set below is still accepted
    // by the next step.
    app.stepSeconds(9.9);
    EXPECT_FALSE(controller->isSessionOpen());
    host::FacebookPluginState state = signedIn(friendsJson(2));
    // The user details are ready but the friends are not, which separates the two stages: the
    // session opens first, and the screen hears nothing until the friend list is readable.
    state.friendInfoOK = "FALSE";
    platform.setFacebookPlugin(state);
    app.step();
    EXPECT_TRUE(controller->isSessionOpen());
    // This way in makes no comparison with the player's own account, so the type is NEW. The bound
    // sign-in reports DIFFERENT even when the player has no id.
    EXPECT_EQ(controller->getAccountType(), ACCOUNT_TYPE_NEW);
    EXPECT_EQ(controller->getFacebookID(), "100001");
    EXPECT_EQ(controller->getFacebookName(), "Ann");
    EXPECT_TRUE(screen->states.empty()) << "the friend list is polled first";

    // One second without ready friends stays within the five seconds allowed for the list, so
    // neither success nor failure may be reported yet.
    app.stepSeconds(1.0);
    EXPECT_TRUE(screen->states.empty());
    state.friendInfoOK = "TRUE";
    platform.setFacebookPlugin(state);
    app.stepSeconds(0.2);
    EXPECT_EQ(screen->states, std::vector<int>{FACEBOOK_STATE_FRIENDS_READ});
    // The list holds the ids as texts; the names F0 and F1 from the JSON are not in it.
    EXPECT_EQ(controller->getFriendList(), (engine::VariantList{"2000", "2001"}));
    EXPECT_EQ(host.callCount("logout"), 0u);
    EXPECT_FALSE(app.log().contains("2000")) << "friends are logged as counts";
}

TEST_F(Facebook, ASignInConfirmedOnlyAfterTenSecondsFails) {
    controller->openSessionNoBind();
    // Just over ten seconds pass before the plugin turns signed in, so the details come too late:
    // the step that follows must not open the session.
    app.stepSeconds(10.05);
    platform.setFacebookPlugin(signedIn());
    app.step();
    EXPECT_FALSE(controller->isSessionOpen());
    EXPECT_EQ(screen->states, std::vector<int>{FACEBOOK_STATE_LOGIN_FAILED});
    // Giving up also signs the host out, once, so that a late sign-in is not left standing there.
    ASSERT_EQ(host.callsTo("logout").size(), 1u);
    EXPECT_EQ(host.callsTo("logout")[0].args, host::HostArgs{HostValue(1)});
    app.stepSeconds(1.0);
    EXPECT_EQ(screen->states.size(), 1u) << "the poll stopped";
}

// The id from the plugin is "100001" in all rows. A player bound to "100001" gives SAME; "100002"
// and an empty id both give DIFFERENT. With the plugin already signed in, no login call is sent
// and the session opens within openSessionBinded itself.
TEST_F(Facebook, ABoundSignInComparesTheAccountWithThePlayersOwn) {
    struct Case {
        const char* bound;
        bool alreadyOpen;
        int type;
        std::size_t logins;
    } cases[] = {
        {"100001", false, ACCOUNT_TYPE_SAME, 1},
        {"100002", false, ACCOUNT_TYPE_DIFFERENT, 1},
        {"", false, ACCOUNT_TYPE_DIFFERENT, 1},
        {"100001", true, ACCOUNT_TYPE_SAME, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bound) + (c.alreadyOpen ? " open" : ""));
        // The session of the row before would otherwise carry over. Clearing it makes the host
        // record a logout, which is why the records are cleared after it.
        controller->clearSession();
        platform.setFacebookPlugin(c.alreadyOpen ? signedIn() : host::FacebookPluginState());
        host.clearRecords();
        player->setFacebookID(c.bound);
        controller->openSessionBinded();
        if (!c.alreadyOpen) {
            // The poll first runs three times against a signed-out plugin and must keep waiting;
            // the signed-in state is then picked up by one more step.
            app.step(3);
            platform.setFacebookPlugin(signedIn());
            app.step();
        }
        EXPECT_EQ(host.callCount("login"), c.logins);
        EXPECT_TRUE(controller->isSessionOpen());
        EXPECT_EQ(controller->getAccountType(), c.type);
        // The request for a comparison is used up once the sign-in is complete, so it cannot
        // affect a later unbound one.
        EXPECT_FALSE(controller->getBindLogin());
    }
}

// userInfoOK stays "TRUE" while the response flag is "FALSE". The failure is reported inside the
// call, without a step of the clock.
TEST_F(Facebook, BoundDetailsThatAreNotReadyReportTheSignInFailed) {
    host::FacebookPluginState state = signedIn();
    state.userInfoResponseOK = "FALSE";
    platform.setFacebookPlugin(state);
    controller->openSessionBinded();
    EXPECT_FALSE(controller->isSessionOpen());
    EXPECT_EQ(screen->states, std::vector<int>{FACEBOOK_STATE_LOGIN_FAILED});
}

// The response flag decides between read and failed, while the ready flag alone only empties the
// result: a list that is not ready is still reported as READ, with no friends. An empty text
// counts as an empty list, but JSON that is not an array is a failure.
TEST_F(Facebook, TheFriendListIsReadFromThePluginsTexts) {
    struct Case {
        const char* name;
        std::string friendInfo, response, text;
        int state;
        std::size_t kept;
    };
    const Case cases[] = {
        {"sixty friends keep the first fifty", "TRUE", "TRUE", friendsJson(60), FACEBOOK_STATE_FRIENDS_READ, 50},
        {"an empty text is an empty list", "TRUE", "TRUE", "", FACEBOOK_STATE_FRIENDS_READ, 0},
        {"not ready reads nothing", "FALSE", "TRUE", friendsJson(3), FACEBOOK_STATE_FRIENDS_READ, 0},
        {"a failed response", "TRUE", "FALSE", friendsJson(3), FACEBOOK_STATE_FRIENDS_FAILED, 0},
        {"a text that is not a list", "TRUE", "TRUE", "{\"id\":1}", FACEBOOK_STATE_FRIENDS_FAILED, 0},
        {"entries without an id are left out", "TRUE", "TRUE", "[{\"name\":\"x\"},{\"id\":77},7]",
         FACEBOOK_STATE_FRIENDS_READ, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::FacebookPluginState state = signedIn(c.text);
        state.friendInfoOK = c.friendInfo;
        state.friendInfoResponseOK = c.response;
        platform.setFacebookPlugin(state);
        // The rows share one screen, so its states are emptied to leave just the report of this
        // request, which arrives before requestFriendInfo returns.
        screen->states.clear();
        controller->requestFriendInfo();
        EXPECT_EQ(screen->states, std::vector<int>{c.state});
        EXPECT_EQ(controller->getFriendList().size(), c.kept);
    }
    // Relies on the last row of the table: the object without an id and the bare 7 are dropped,
    // and the numeric id 77 is kept as the text "77". A row added after it would change this
    // result.
    EXPECT_EQ(controller->getFriendList(), engine::VariantList{"77"});
}

// 4.8 seconds are silent; at 5.2 the wait is over and the list is read although it never became
// ready. The response flag is "FALSE" too, so that reading ends as FAILED.
TEST_F(Facebook, AFriendListNotReadyWithinFiveSecondsIsReadAsItStands) {
    host::FacebookPluginState state = signedIn(friendsJson(2));
    state.friendInfoOK = "FALSE";
    state.friendInfoResponseOK = "FALSE";
    platform.setFacebookPlugin(state);
    controller->fetchUserDetailsNoCheck();
    app.stepSeconds(4.8);
    EXPECT_TRUE(screen->states.empty());
    app.stepSeconds(0.4);
    EXPECT_EQ(screen->states, std::vector<int>{FACEBOOK_STATE_FRIENDS_FAILED});
}

TEST_F(Facebook, TheHostsFriendIdsReplaceTheListAndMarkItReceived) {
    host::NativeRegistry& natives = host::NativeRegistry::instance();
    natives.invoke(host::kMainActivityClass, "returnFacebookFriends",
                   {HostValue(std::vector<std::string>{"11", "12"})});
    EXPECT_TRUE(controller->isFriendsReceived());
    EXPECT_EQ(controller->getFriendList(), (engine::VariantList{"11", "12"}));
    controller->clearFacebookAccount();
    // A null array from the host is still an answer: the list is empty, yet it counts as received.
    natives.invoke(host::kMainActivityClass, "returnFacebookFriends", {HostValue::null()});
    EXPECT_TRUE(controller->isFriendsReceived());
    EXPECT_TRUE(controller->getFriendList().empty());
}

// The calls before clearSession fill the id, the name, the friends and the logged-in mark, so the
// empty values afterwards come from the clearing. Comparing the whole list of call names also
// proves that nothing but the logout reached the host.
TEST_F(Facebook, ClearingTheSessionForgetsEverythingAndSignsOut) {
    platform.setFacebookPlugin(signedIn(friendsJson(1)));
    controller->fetchUserDetailsWithCheck();
    controller->requestFriendInfo();
    controller->loginWithFacebookAccount("100001", "Ann");
    host.clearRecords();
    controller->clearSession();
    EXPECT_FALSE(controller->isSessionOpen());
    EXPECT_EQ(controller->getFacebookID(), "");
    EXPECT_EQ(controller->getFacebookName(), "");
    EXPECT_TRUE(controller->getFriendList().empty());
    EXPECT_EQ(controller->getAccountType(), ACCOUNT_TYPE_NONE);
    EXPECT_FALSE(controller->isAccountLogged());
    EXPECT_FALSE(controller->isFriendsReceived());
    EXPECT_EQ(callNames(), std::vector<std::string>{"logout"});
}

// The order matters: the old account is signed out before the login is asked. The bind flag is
// still set because no plugin state has completed that login.
TEST_F(Facebook, ChangingTheAccountSignsOutThenInWithTheComparison) {
    controller->changeAccount();
    EXPECT_EQ(callNames(), (std::vector<std::string>{"logout", "login"}));
    EXPECT_EQ(host.calls()[0].args, host::HostArgs{HostValue(1)});
    EXPECT_EQ(host.calls()[1].args, (host::HostArgs{HostValue(0), HostValue("login")}));
    EXPECT_TRUE(controller->getBindLogin());
}

TEST_F(Facebook, SharingSendsTheFourTextsAndTheHostsReportReachesTheScreen) {
    controller->inviteFriends();
    const std::vector<host::HostCall> shares = host.callsTo("shareToFb");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].args,
              (host::HostArgs{HostValue("https://www.pelmoran.example/"), HostValue("Pelmoran"),
                              HostValue("Raise your animals and lead them into battle. Join me in Pelmoran!"),
                              HostValue("https://www.pelmoran.example/share.png")}));
    // The share result comes back through the host while the app is stepped, not from
    // inviteFriends itself.
    ASSERT_TRUE(stepUntil([&] { return !screen->states.empty(); }));
    EXPECT_EQ(screen->states, std::vector<int>{FACEBOOK_STATE_SHARE_DONE});
    // The fixture keeps its own reference to the screen, so its states can still be read after the
    // controller has let go of it.
    controller->setFacebookFriendDelegate(nullptr);
    host::NativeRegistry::instance().invoke(host::kMainActivityClass, "handleShareFbResult", {});
    EXPECT_EQ(screen->states.size(), 1u) << "no screen, nobody told";
}

// The scheme must be https and the host must match as a whole, whatever its letter case, with port
// 443 allowed. A configured name that is only the start of a longer host, stands before an "@" or
// appears in the query does not count.
TEST_F(Facebook, OnlyPagesOnTheConfiguredHostsAreOpened) {
    struct Case {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://www.facebook.com/app_scoped_user_id/100001", true},
        {"https://www.facebook.com/pelmoran", true},
        {"HTTPS://WWW.FACEBOOK.COM:443/pelmoran", true},
        {"https://twitter.com/pelmoran", true},
        {"http://www.facebook.com/pelmoran", false},
        {"https://www.facebook.com.evil.example/x", false},
        {"https://www.facebook.com@evil.example/x", false},
        {"https://evil.example/?https://www.facebook.com", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        host.clearRecords();
        controller->openURL(c.url);
        const std::vector<host::HostCall> opened = host.callsTo("openUrl");
        EXPECT_EQ(opened.size(), c.opened ? 1u : 0u);
        // The address is passed on exactly as given, so the upper-case one arrives in upper case.
        if (c.opened) EXPECT_EQ(opened[0].args, host::HostArgs{HostValue(c.url)});
    }
}

TEST_F(Facebook, SettingsAcceptOnlyHttpsOrLoopbackHttp) {
    SocialNetworkSettings settings;
    settings.pictureService = "http://127.0.0.1:8123";
    settings.profileHost = "http://localhost:9000";
    EXPECT_TRUE(FacebookController::setSettings(settings));
    for (const char* bad : {"http://graph.example", "ftp://127.0.0.1", "graph.example", "https://a@b.example"}) {
        SCOPED_TRACE(bad);
        // Starting from settings that were just accepted leaves the picture service as the sole
        // reason for the refusal. A refused call keeps the earlier settings in force.
        SocialNetworkSettings refused = settings;
        refused.pictureService = bad;
        EXPECT_FALSE(FacebookController::setSettings(refused));
        EXPECT_EQ(FacebookController::getSettings().pictureService, "http://127.0.0.1:8123") << "unchanged";
    }
}

}  // namespace
