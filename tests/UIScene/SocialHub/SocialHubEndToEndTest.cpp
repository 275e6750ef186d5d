// Against the local game server: the three option tabs, a gift code, the
// Facebook sign-in chain and an assist reward; the client and the server's
// record agree after each step.

#include <functional>

#include "Core/Widgets/ContentScrollView.h"
#include "Platform/FacebookControllerForAndroid.h"
#include "SocialHubFixture.h"
#include "UIScene/LiveServerSession.h"
#include "UIScene/Social/FacebookBar.h"
#include "UIScene/Social/FacebookFriendLayer.h"
#include "UIScene/Social/FriendAssistItem.h"
#include "UIScene/Social/FriendAssistStatisticLayer.h"
#include "UIScene/Social/OptionLayer.h"
#include "UIScene/Social/RedeemLayer.h"
#include "engine/controls/TextInput.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/game/GameLogic.h"

using nlohmann::json;

namespace socialhubtest {
namespace {

// Plays one long session of the client against a local game server and compares the player's state
// with the server's record along the way. Replies arrive while stepUntil() steps the app, so an
// action that needs the server is followed by a wait for the state it should reach. The steps
// build on one another: the request history is not cleared in between, so the second list of
// expected ids contains the first one too.
class SocialEndToEndTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(live.connect());
    }
    void TearDown() override {
        if (engine::TextInput::getAttached()) engine::TextInput::detach(engine::TextInput::getAttached());
        // The controller outlives the test, and its timers must stop before the connection and the
        // scene go away.
        engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(FacebookController::getInstance());
        live.disconnect();
        SocialTest::TearDown();
    }
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) { return live.stepUntil(done, seconds); }
    bool idle(int tag) {
        auto* page = at<UILayerNet>(tag);
        // False as well when the tag holds nothing or a layer without a net state, so a wait on it
        // goes on until such a page appears.
        return page && page->getNetState() == NET_LAYER_IDLE;
    }
    std::vector<int> serverIds() const {
        std::vector<int> ids;
        for (const json& request : logic.socialRequests()) ids.push_back(request["id"].get<int>());
        return ids;
    }

    // The logic is built from the server and the session from both, so this order creates them
    // first and destroys the session first.
    devserver::DevServer server;
    devserver::GameLogic logic{server};
    LiveServerSession live{app, server, logic};
};

TEST_F(SocialEndToEndTest, OptionsGiftCodeFacebookSignInAndAssistRewardAgreeWithTheServer) {
    logic.loadRecord({{"status", {{"energy", 10}}},
                      {"servertime", "2026-12-29 07:00"},
                      {"redeemcodes", {{"WELCOME2026", "unused"}}},
                      {"friends", json::array({{{"userid", 7}, {"nickname", "Ola"}, {"userexp", 0}, {"time", 0}}})},
                      {"facebookfriends",
                       json::array({{{"userid", 20}, {"serverid", 2}, {"nickname", "Ben"}, {"facebook", "2000"}}})},
                      {"assist",
                       {{"helpmegamelist", json::array({{{"userid", 7}, {"assistcount", 2}, {"isrewarded", false}}})},
                        {"helphimgamelist", json::array()},
                        {"rewardtime", 1},
                        {"fbrewardtime", 0}}}});
    // Matches the 10 in the server's record, so both sides start level.
    PlayerManager::getInstance()->setPlayerEnergy(10);
    PlayerManager::getInstance()->setFacebookID("");

    // The three tabs, each asking the time once.
    scene->showSoicalLayer();
    ASSERT_TRUE(press(at(UI_TAG_BASE_LAYER), 1001, 2));
    ASSERT_TRUE(stepUntil([&] { return idle(UI_TAG_LAYER); }));
    ASSERT_TRUE(press(at(UI_TAG_LAYER), OptionLayer::kMenu, 21));
    // The class name is needed beside the idle state: the page being left is already idle and
    // could satisfy the wait on its own.
    ASSERT_TRUE(stepUntil([&] { return classAt(UI_TAG_LAYER) == "OptionNotificationLayer" && idle(UI_TAG_LAYER); }));
    ASSERT_TRUE(press(at(UI_TAG_LAYER), OptionLayer::kMenu, 22));
    ASSERT_TRUE(stepUntil([&] { return classAt(UI_TAG_LAYER) == "OptionAccountLayer" && idle(UI_TAG_LAYER); }));
    EXPECT_EQ(LabelText::get(at(UI_TAG_LAYER)->getChildByTag(OptionLayer::kServerTimeLabel)), "2026-12-29 07:00");
    EXPECT_EQ(serverIds(), (std::vector<int>{MSG_SERVER_TIME, MSG_SERVER_TIME, MSG_SERVER_TIME}));

    // A gift code, redeemed once.
    ASSERT_TRUE(press(at(UI_TAG_LAYER), OptionLayer::kMenu, 20));
    // Going back to the system tab asks the time again; this is the fourth time request in the
    // list checked after the sign-in.
    ASSERT_TRUE(stepUntil([&] { return classAt(UI_TAG_LAYER) == "OptionSystemLayer" && idle(UI_TAG_LAYER); }));
    ASSERT_TRUE(press(at(UI_TAG_LAYER), OptionLayer::kMenu, 3));
    engine::TextInput::typeText("WELCOME2026");
    engine::TextInput::pressReturn();
    ASSERT_TRUE(stepUntil([&] { return classAt(UI_TAG_DIALOG) == "RedeemSuccessLayer"; }));
    EXPECT_EQ(logic.record()["redeemcodes"]["WELCOME2026"], "used");
    ASSERT_TRUE(press(at(UI_TAG_DIALOG), 1001, 1));
    EXPECT_EQ(classAt(UI_TAG_DIALOG), "");

    // The Facebook sign-in: bind, upload, both lists, the statistics.
    app.pressKey(engine::KeyCode::KEY_BACK);
    ASSERT_TRUE(press(at(UI_TAG_BASE_LAYER), 1001, 0));
    auto* screen = at<FacebookFriendLayer>(UI_TAG_LAYER);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(stepUntil([&] { return idle(UI_TAG_LAYER); }));
    host::FacebookPluginState plugin;
    plugin.status = "OPENED";
    plugin.userInfoOK = plugin.userInfoResponseOK = plugin.friendInfoOK = plugin.friendInfoResponseOK = "TRUE";
    plugin.userId = "100001";
    plugin.userName = "Ann";
    plugin.friendsJson = "[{\"id\":\"2000\",\"name\":\"Ben\"}]";
    // The plugin gets its open session only now, after the screen's first statistics request has
    // settled, so the press on the bar is what starts the sign-in.
    platform.setFacebookPlugin(plugin);
    ASSERT_TRUE(press(screen->getChildByTag(FacebookFriendLayer::kBarTag), FacebookBar::kMenu, 0));
    ASSERT_TRUE(stepUntil([&] {
        const std::vector<int> ids = serverIds();
        // Opening the screen already left MSG_FRIEND_ASSIST_INFO as the sixth and last id, so
        // checking the last id alone would end the wait at once. Four time requests, the redeem,
        // that first statistics request, the bind, the upload and the second statistics request
        // make nine.
        return ids.size() >= 9 && ids.back() == MSG_FRIEND_ASSIST_INFO && idle(UI_TAG_LAYER);
    }));
    EXPECT_EQ(serverIds(), (std::vector<int>{MSG_SERVER_TIME, MSG_SERVER_TIME, MSG_SERVER_TIME, MSG_SERVER_TIME,
                                             MSG_REDEEM, MSG_FRIEND_ASSIST_INFO, MSG_BIND_FACEBOOK,
                                             MSG_REFRESH_FACEBOOK_FRIENDS, MSG_FRIEND_ASSIST_INFO}));
    EXPECT_EQ(logic.record()["status"]["facebook"], "100001");
    EXPECT_EQ(logic.record()["facebookfriendids"], json::array({"2000"}));
    EXPECT_EQ(PlayerManager::getInstance()->getFacebookID(), "100001");
    // The two list requests do not show up among the ids above; the filled lists are the sign that
    // they were answered.
    EXPECT_EQ(PlayerManager::getInstance()->getFriendList().size(), 1u);
    EXPECT_EQ(PlayerManager::getInstance()->getFacebookFriendList().size(), 1u);

    // An assist reward for the game friend who helped.
    screen->setupWithFriendType(2);
    auto* panel = dynamic_cast<FriendAssistStatisticLayer*>(screen->getScrollView()->getContainer());
    ASSERT_NE(panel, nullptr);
    auto* helper = dynamic_cast<FriendAssistItem*>(panel->getChildByTag(0));
    ASSERT_NE(helper, nullptr);
    app.step();
    dynamic_cast<engine::MenuItem*>(helper->getRewardButton())->activate();
    // The dialog sends its claim when it opens, so its return to idle means the reply has been
    // handled.
    ASSERT_TRUE(stepUntil([&] {
        auto* dialog = at<AlertDialogNet>(UI_TAG_DIALOG);
        return dialog && dialog->getNetState() == NET_DIALOG_IDLE;
    }));
    // The claim adds 5 to the starting 10 on the server, and the client must arrive at the same
    // 15.
    EXPECT_EQ(logic.record()["status"]["energy"], 15);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerEnergy(), 15);
    EXPECT_TRUE(logic.record()["assist"]["helpmegamelist"][0]["isrewarded"].get<bool>());
}

}  // namespace
}  // namespace socialhubtest
