// The Facebook friends screen over the simulated Facebook plugin: the
// sign-in chains, the account bound elsewhere, the bar and the alerts.

#include "Platform/FacebookControllerForAndroid.h"
#include "SocialHubFixture.h"
#include "UIScene/Social/FacebookAlertDialog.h"
#include "UIScene/Social/FacebookBar.h"
#include "UIScene/Social/FacebookFriendLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace socialhubtest {
namespace {

// Runs the Facebook friends screen against a simulated plugin and checks which requests each
// sign-in path sends, in order, and what the bar, the alerts and the stored Facebook id show
// afterwards. The state built here describes a plugin with an open session and one friend; the
// fixture installs it before each test, and a test that needs no session replaces it. The
// controller is a shared instance that outlives a test, so what it holds has to be reset between
// runs.
host::FacebookPluginState pluginSignedIn(const std::string& userId) {
    host::FacebookPluginState state;
    state.status = "OPENED";
    state.userInfoOK = state.userInfoResponseOK = "TRUE";
    state.friendInfoOK = state.friendInfoResponseOK = "TRUE";
    state.userId = userId;
    state.userName = "Ann";
    state.friendsJson = "[{\"id\":\"2000\",\"name\":\"F0\"}]";
    return state;
}

class FacebookScreenTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        controller = FacebookController::getInstance();
        platform.setFacebookPlugin(pluginSignedIn("100001"));
        PlayerManager::getInstance()->setFacebookID("");
        // One test counts the plugin's login calls, so whatever was recorded during set-up is
        // dropped here.
        host.clearRecords();
    }
    void TearDown() override {
        // The controller is not destroyed with the scene, so its scheduled callbacks and a request
        // flag left set would reach into the next test.
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(controller);
        controller->setIsInRequest(false);
        SocialTest::TearDown();
    }
    FacebookFriendLayer* openScreen() {
        scene->showFriendLayer(true, 0);
        return at<FacebookFriendLayer>(UI_TAG_LAYER);
    }
    FacebookBar* bar(FacebookFriendLayer* screen) const {
        return dynamic_cast<FacebookBar*>(screen->getChildByTag(FacebookFriendLayer::kBarTag));
    }
    // Answers each request of the chain as it comes; the ids in order.
    std::vector<int> runChain(int steps) {
        std::vector<int> ids;
        // The 200 steps are a ceiling: a chain that stalls returns fewer ids and fails the
        // caller's comparison instead of hanging.
        for (int i = 0; i < 200 && static_cast<int>(ids.size()) < steps; ++i) {
            app.step();
            for (const Request& request : sentRequests()) {
                ids.push_back(request.id);
                if (request.id == MSG_FRIEND_LIST)
                    queueReply(MSG_FRIEND_LIST, "{\"list\":[]}");
                else if (request.id == MSG_FACEBOOK_FRIEND_LIST)
                    queueReply(MSG_FACEBOOK_FRIEND_LIST, "{\"facebookfriendlist\":[{\"userid\":20,\"serverid\":2}]}");
                else
                    queueReply(static_cast<_MsgEnum>(request.id), "{}");
            }
        }
        // The reply to the last request is still queued when the loop ends; these steps let the
        // screen take it before its state is checked.
        app.step(2);
        return ids;
    }

    FacebookController* controller = nullptr;
};

TEST_F(FacebookScreenTest, ASignInBindsANewOrDifferentAccountAndUploadsForTheSameOne) {
    // The plugin reports user 100001. An empty stored id and 555 both differ from it, so the chain
    // starts with a bind; a stored 100001 matches, so it starts with the friend upload. With no
    // stored id the sign-in also waits for a press on the bar, while the other two begin it as the
    // screen opens.
    const struct {
        const char* stored;
        bool loginPress;
        std::vector<int> chain;
    } cases[] = {
        {"",
         true,
         {MSG_BIND_FACEBOOK, MSG_REFRESH_FACEBOOK_FRIENDS, MSG_FRIEND_LIST, MSG_FACEBOOK_FRIEND_LIST,
          MSG_FRIEND_ASSIST_INFO}},
        {"555",
         false,
         {MSG_BIND_FACEBOOK, MSG_REFRESH_FACEBOOK_FRIENDS, MSG_FRIEND_LIST, MSG_FACEBOOK_FRIEND_LIST,
          MSG_FRIEND_ASSIST_INFO}},
        {"100001",
         false,
         {MSG_REFRESH_FACEBOOK_FRIENDS, MSG_FRIEND_LIST, MSG_FACEBOOK_FRIEND_LIST, MSG_FRIEND_ASSIST_INFO}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        controller->clearSession();
        PlayerManager::getInstance()->setFacebookID(c.stored);
        FacebookFriendLayer* screen = openScreen();
        ASSERT_NE(screen, nullptr);
        if (c.loginPress) {
            // Reading the ids also takes them off the record, so runChain() below begins with the
            // bind.
            EXPECT_EQ(sentIds(), std::vector<int>{MSG_FRIEND_ASSIST_INFO});
            reply(MSG_FRIEND_ASSIST_INFO);
            ASSERT_TRUE(press(bar(screen), FacebookBar::kMenu, 0));
        }
        EXPECT_EQ(runChain(static_cast<int>(c.chain.size())), c.chain);
        EXPECT_EQ(PlayerManager::getInstance()->getFacebookID(), "100001");
        EXPECT_EQ(PlayerManager::getInstance()->getFacebookFriendList().size(), 1u);
        EXPECT_EQ(lastTimeline(bar(screen)), "arrange_logined");
        EXPECT_EQ(screen->getNetState(), NET_LAYER_IDLE);
    }
}

TEST_F(FacebookScreenTest, AnAccountBoundElsewhereAlertsSignsOutAndKeepsTheStoredId) {
    for (int error : {R_FACEBOOK_HAS_USED, R_REPERT_BIND_FACEBOOK}) {
        SCOPED_TRACE(error);
        controller->clearSession();
        PlayerManager::getInstance()->setFacebookID("");
        scene->showFriendLayer(true, 1);
        FacebookFriendLayer* screen = at<FacebookFriendLayer>(UI_TAG_LAYER);
        ASSERT_NE(screen, nullptr);
        reply(MSG_FRIEND_ASSIST_INFO);
        sentRequests();
        ASSERT_TRUE(press(bar(screen), FacebookBar::kMenu, 0));
        // The sign-in takes some steps before the bind goes out; leaving the idle state marks that
        // moment, and 100 steps bound the wait.
        for (int i = 0; i < 100 && screen->getNetState() == NET_LAYER_IDLE; ++i) app.step();
        ASSERT_EQ(sentIds(), std::vector<int>{MSG_BIND_FACEBOOK});
        reply(MSG_BIND_FACEBOOK, "{\"errno\":" + std::to_string(error) + "}");
        auto* alert = at<FacebookAlertDialog>(UI_TAG_DIALOG);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getAlertType(), 5);
        EXPECT_EQ(lastTimeline(alert), "arrange_over_login");
        EXPECT_FALSE(controller->isSessionOpen());
        EXPECT_EQ(PlayerManager::getInstance()->getFacebookID(), "");
        EXPECT_EQ(lastTimeline(bar(screen)), "arrange_not_login");
        EXPECT_EQ(screen->getFriendType(), 0) << "no bound account: back to the game friends";
        EXPECT_EQ(screen->getNetState(), NET_LAYER_IDLE);
        scene->returnFromDialog();
    }
}

TEST_F(FacebookScreenTest, ABoundAccountWithoutASessionSignsInOnceAndNotWhileOneStarts) {
    PlayerManager::getInstance()->setFacebookID("100001");
    // A default plugin state and a login that opens no session keep the sign-in unfinished, so
    // opening the screen may cause one login call and no request to the server.
    platform.setFacebookLoginOpensSession(false);
    platform.setFacebookPlugin(host::FacebookPluginState());
    FacebookFriendLayer* screen = openScreen();
    EXPECT_EQ(host.callsTo("login").size(), 1u);
    EXPECT_TRUE(sentIds().empty());
    EXPECT_EQ(lastTimeline(bar(screen)), "arrange_not_login");

    host.clearRecords();
    // The flag marks a sign-in already under way; the second opening must then leave the plugin
    // alone.
    controller->setIsInRequest(true);
    openScreen();
    EXPECT_TRUE(host.callsTo("login").empty());
}

TEST_F(FacebookScreenTest, InviteOrAccountChangeWhileASignInStartsAlertsAndAShareDoneIsTold) {
    FacebookFriendLayer* screen = openScreen();
    reply(MSG_FRIEND_ASSIST_INFO);
    controller->setIsInRequest(true);
    screen->inviteFacebookFriends();
    EXPECT_EQ(at<FacebookAlertDialog>(UI_TAG_DIALOG)->getAlertType(), 7);
    scene->returnFromDialog();
    screen->changeFacebookAccount();
    EXPECT_EQ(at<FacebookAlertDialog>(UI_TAG_DIALOG)->getAlertType(), 7);
    EXPECT_EQ(lastTimeline(at(UI_TAG_DIALOG)), "arrange_loading_data");
    scene->returnFromDialog();
    controller->setIsInRequest(false);
    // The state is handed to the controller directly, with no share made; the open screen must
    // pick it up and show alert 8.
    controller->requestHandleWithState(FACEBOOK_STATE_SHARE_DONE);
    EXPECT_EQ(at<FacebookAlertDialog>(UI_TAG_DIALOG)->getAlertType(), 8);
    EXPECT_EQ(lastTimeline(at(UI_TAG_DIALOG)), "arrange_request_sent");
}

TEST_F(FacebookScreenTest, AFailedSignInShowsTheSignedOutBarAndFallsBackToTheGameFriends) {
    FacebookFriendLayer* screen = openScreen();
    reply(MSG_FRIEND_ASSIST_INFO);
    // Asks for the Facebook friends first, since type 0 after the failure would otherwise prove
    // little.
    screen->setupWithFriendType(1);
    controller->requestHandleWithState(FACEBOOK_STATE_LOGIN_FAILED);
    EXPECT_EQ(lastTimeline(bar(screen)), "arrange_not_login");
    EXPECT_EQ(screen->getFriendType(), 0);
}

}  // namespace
}  // namespace socialhubtest
