// The friend assist page: the Facebook list, the assistants panel and the
// reward claims.

#include "Core/Widgets/ContentScrollView.h"
#include "SocialHubFixture.h"
#include "UIScene/Social/FacebookFriendBar.h"
#include "UIScene/Social/FacebookFriendSimplifyLayer.h"
#include "UIScene/Social/FacebookInivitationBar.h"
#include "UIScene/Social/FriendAssistItem.h"
#include "UIScene/Social/FriendAssistStatisticLayer.h"
#include "UIScene/Social/FriendSelectScroll.h"

namespace socialhubtest {
namespace {

// Game friends 7-10 and Facebook friends 20 and 21 on server 2.
VariantMap friendEntry(int userId, int serverId = 1) {
    // The Facebook id is 9000 plus the user id, so friend 20 is named "F20" and has the id "9020".
    return VariantMap{{"userid", userId},
                      {"serverid", serverId},
                      {"nickname", "F" + std::to_string(userId)},
                      {"userexp", 0},
                      {"time", 0},
                      {"facebook", std::to_string(9000 + userId)}};
}

// Writes one statistics entry as JSON text. assistEntry(9, 1, true) is user 9 on server 2 with one
// assist, already rewarded. Server 2 as the default is that of the Facebook friends.
std::string assistEntry(int userId, int count, bool rewarded = false, int serverId = 2) {
    return "{\"userid\":" + std::to_string(userId) + ",\"serverid\":" + std::to_string(serverId) +
           ",\"assistcount\":" + std::to_string(count) + ",\"isrewarded\":" + (rewarded ? "true" : "false") + "}";
}

// The friend and animal detail dialogs as recording stand-ins.
class FriendDetailLayer : public AlertDialog, public ScreenSetupMap {
public:
    static FriendDetailLayer* create() { return engine::createAndInit<FriendDetailLayer>(); }
    // Records "friend detail 7" for friend 7, and -1 when the entry has no user id, so a wrong
    // entry shows up in the comparison instead of throwing.
    void setupWithScene(HubScene* scene, const VariantMap& entry) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("friend detail " + std::to_string(entry.count("userid") ? entry.at("userid").asInt() : -1));
    }
};
// Records "leader of" and the user id when it is given a friend's entry. The two overloads taking
// a description do nothing, not even attach the dialog.
class AnimalDetailLayer : public AlertDialog, public AnimalDetailSetup {
public:
    static AnimalDetailLayer* create() { return engine::createAndInit<AnimalDetailLayer>(); }
    void setCurrentPanelIndex(int) override {}
    void setupWithScene(HubScene* scene, int, int) override { AlertDialog::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const VariantMap& entry) override {
        AlertDialog::setupWithScene(scene);
        opened().push_back("leader of " + std::to_string(entry.count("userid") ? entry.at("userid").asInt() : -1));
    }
    void setupWithSceneWithDuelDesc(HubScene*, const VariantList&) override {}
    void setupWithSceneWithPreviewAnimalDesc(HubScene*, const VariantList&) override {}
};

// Opens the assist page with its statistics answered. The page and its panel are fetched
// separately, because the panel is in the scroll view only while list type 2 is shown.
class AssistPageTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        std::vector<std::string> paths = files().getSearchPaths();
        // Put in front of the paths from the base fixture, so that the simplified layouts are
        // found before others of the same name.
        paths.insert(paths.begin(), std::string(GAME_SOURCE_DIR) + "/tests/UIScene/SocialHub/fixtures/simplify/");
        files().setSearchPaths(paths);
        engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
        // Registered after the base set-up, which provides the layout manager's library, and
        // before any page is opened that could ask for these classes.
        library->registerNodeLoader("FriendDetailLayer", Loader<FriendDetailLayer>::loader());
        library->registerNodeLoader("AnimalDetailLayer", Loader<AnimalDetailLayer>::loader());
        player()->setupFriendList({friendEntry(7), friendEntry(8), friendEntry(9), friendEntry(10)});
        player()->setupFacebookFriendList({friendEntry(20, 2), friendEntry(21, 2)});
        // An empty Facebook id stands for a player who has not bound an account. A test for a
        // bound player must set the id before it opens the page.
        player()->setFacebookID("");
    }
    static PlayerManager* player() { return PlayerManager::getInstance(); }
    // Opens the page, checks that it asked for the statistics once and nothing else, and answers.
    // EXPECT is used because the fatal ASSERT macros cannot be used in a function that returns a
    // value.
    FacebookFriendSimplifyLayer* open(int type, const std::string& assist) {
        scene->showFriendLayer(true, type);
        auto* page = at<FacebookFriendSimplifyLayer>(UI_TAG_LAYER);
        EXPECT_NE(page, nullptr);
        EXPECT_EQ(sentIds(), std::vector<int>{MSG_FRIEND_ASSIST_INFO});
        reply(MSG_FRIEND_ASSIST_INFO, assist);
        return page;
    }
    // Null when the scroll view holds something other than the statistics panel, as it does while
    // a friend list is shown.
    FriendAssistStatisticLayer* panel(FacebookFriendSimplifyLayer* page) const {
        return dynamic_cast<FriendAssistStatisticLayer*>(page->getScrollView()->getContainer());
    }
    // Null when the panel has no slot with that tag; an unused slot exists but is hidden. Callers
    // that go on to use the item rely on the slot being there.
    static FriendAssistItem* item(FriendAssistStatisticLayer* panel, int tag) {
        return dynamic_cast<FriendAssistItem*>(panel->getChildByTag(tag));
    }
    static engine::MenuItem* rewardButton(FriendAssistItem* item) {
        return dynamic_cast<engine::MenuItem*>(item->getRewardButton());
    }
};

// Four helpers that cover the reward cases: 7 with two assists, 8 with none, 9 already rewarded,
// and 10 as one more than the panel shows. One claim is left for game friends and none for
// Facebook friends.
const std::string kFourHelpers = "{\"helpmegamelist\":[" + assistEntry(7, 2) + "," + assistEntry(8, 0) + "," +
                                 assistEntry(9, 1, true) + "," + assistEntry(10, 3) +
                                 "],\"helphimgamelist\":[],\"rewardtime\":1,\"fbrewardtime\":0}";

TEST_F(AssistPageTest, TheFacebookListEndsWithTheInvitationRow) {
    // Type 1 opens the Facebook list. The two friends from SetUp take the tags 0 and 1, so the
    // invitation row comes at 2.
    FacebookFriendSimplifyLayer* page = open(1, kFourHelpers);
    FriendSelectScroll* list = page->getList();
    ASSERT_NE(list, nullptr);
    EXPECT_NE(dynamic_cast<FacebookFriendBar*>(list->getItemByTag(0)), nullptr);
    EXPECT_NE(dynamic_cast<FacebookFriendBar*>(list->getItemByTag(1)), nullptr);
    EXPECT_NE(dynamic_cast<FacebookInivitationBar*>(list->getItemByTag(2)), nullptr);
}

TEST_F(AssistPageTest, AnUnboundPlayerSeesThreeOfFourHelpersAndEmptyListsHidden) {
    FacebookFriendSimplifyLayer* page = open(0, kFourHelpers);
    page->setupWithFriendType(2);
    FriendAssistStatisticLayer* shown = panel(page);
    ASSERT_NE(shown, nullptr);
    // Tags 0 to 2 are the slots for those who helped and 3 to 5 for those who were helped. The
    // second list is empty, so its slots are hidden, and the fourth helper has no slot.
    for (int tag = 0; tag < 3; ++tag) EXPECT_TRUE(item(shown, tag)->isVisible()) << tag;
    for (int tag = 3; tag < 6; ++tag) EXPECT_FALSE(item(shown, tag)->isVisible()) << tag;
    EXPECT_EQ(shown->getChildByTag(6), nullptr) << "the game-friends panel has no Facebook slots";
    // The third slot shows the third entry, so the order of the reply is kept and user 10 is the
    // one left out.
    EXPECT_EQ(item(shown, 2)->getFriendUserID(), 9);
}

TEST_F(AssistPageTest, ABoundPlayerSeesTheTotalPanelWithTheFacebookLists) {
    // Set before opening, as the bound account decides which panel is built.
    player()->setFacebookID("1234");
    FacebookFriendSimplifyLayer* page =
        open(0, "{\"helpmegamelist\":[],\"helphimgamelist\":[],\"helpmefblist\":[" + assistEntry(20, 1) +
                    "],\"helphimfblist\":[" + assistEntry(21, 4) + "],\"rewardtime\":0,\"fbrewardtime\":2}");
    page->setupWithFriendType(2);
    FriendAssistStatisticLayer* shown = panel(page);
    ASSERT_NE(shown, nullptr);
    // The total panel continues the numbering: from 6 the Facebook friends who helped, from 9
    // those who were helped. With one entry in each list, slots 6 and 9 are shown and 7 stays
    // hidden.
    EXPECT_TRUE(item(shown, 6)->isVisible());
    EXPECT_TRUE(item(shown, 6)->getIsFacebookFriend());
    EXPECT_EQ(item(shown, 6)->getFriendServerID(), 2);
    EXPECT_TRUE(item(shown, 9)->isVisible());
    // The entry comes from helphimfblist, so this friend received help and did not give it.
    EXPECT_FALSE(item(shown, 9)->getIsSupportMe());
    EXPECT_FALSE(item(shown, 7)->isVisible());
    EXPECT_FALSE(item(shown, 0)->isVisible());
}

TEST_F(AssistPageTest, TheRewardButtonIsEnabledOnlyForAnUnrewardedFriendWhoAssisted) {
    FacebookFriendSimplifyLayer* page = open(0, kFourHelpers);
    page->setupWithFriendType(2);
    app.step();
    FriendAssistStatisticLayer* shown = panel(page);
    // Both conditions are tested: friend 8 is unrewarded but has no assists, and friend 9 has one
    // assist but is already rewarded.
    EXPECT_TRUE(rewardButton(item(shown, 0))->isEnabled());   // 2 assists
    EXPECT_FALSE(rewardButton(item(shown, 1))->isEnabled());  // none
    EXPECT_FALSE(rewardButton(item(shown, 2))->isEnabled());  // rewarded
}

TEST_F(AssistPageTest, TheLastClaimRewardsTheFriendAndTheNextOpensTheLimitDialog) {
    FacebookFriendSimplifyLayer* page = open(0, kFourHelpers);
    page->setupWithFriendType(2);
    FriendAssistStatisticLayer* shown = panel(page);
    // Everything checked up to the reply happens on the client at once: the claims go from 1 to 0,
    // and both the item and the stored statistics are marked as rewarded. The reply then brings
    // the energy.
    rewardButton(item(shown, 0))->activate();
    EXPECT_EQ(page->getRewardTime(), 0);
    EXPECT_TRUE(item(shown, 0)->getIsRewarded());
    EXPECT_TRUE(page->getAssistInfo().at("helpmegamelist").asList()[0].asMap().at("isrewarded").asBool());
    EXPECT_EQ(lastTimeline(at(UI_TAG_DIALOG)), "arrange_normal");
    std::vector<Request> requests = sentRequests();
    // The statistics request was already taken by open, so the claim is the one request left.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, MSG_ASSIST_REWARD);
    EXPECT_EQ(requests[0].body.at("userid").asInt(), 7);
    reply(MSG_ASSIST_REWARD, "{\"curenergy\":25}");
    EXPECT_EQ(player()->getPlayerEnergy(), 25);
    // Closes the reward dialog, so that the dialog found under the tag afterwards belongs to the
    // second claim.
    scene->returnFromDialog();

    // The claim itself, whatever the button's state.
    page->rewardAssistFriend(item(shown, 1));
    EXPECT_EQ(lastTimeline(at(UI_TAG_DIALOG)), "arrange_limit");
    EXPECT_FALSE(item(shown, 1)->getIsRewarded());
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(AssistPageTest, StatisticsWithoutTheFacebookListsKeepTheOnesStored) {
    FacebookFriendSimplifyLayer* page =
        open(0, "{\"helpmegamelist\":[],\"helphimgamelist\":[],\"helpmefblist\":[" + assistEntry(20, 1) +
                    "],\"helphimfblist\":[],\"rewardtime\":1,\"fbrewardtime\":1}");
    // This second set has no Facebook keys at all, which differs from sending them empty. The
    // stored helpmefblist keeps its one entry, while the game list grows from none to one and the
    // claims go from 1 to 3.
    page->loadFriendAssistInfo(NetManager::jsonTextToMap(
        "{\"helpmegamelist\":[" + assistEntry(7, 1) + "],\"helphimgamelist\":[],\"rewardtime\":3,\"fbrewardtime\":0}"));
    EXPECT_EQ(page->getAssistInfo().at("helpmefblist").asList().size(), 1u);
    EXPECT_EQ(page->getAssistInfo().at("helpmegamelist").asList().size(), 1u);
    EXPECT_EQ(page->getRewardTime(), 3);
}

TEST_F(AssistPageTest, PressesAndHoldsReachTheFriendsDetailAndLeader) {
    FacebookFriendSimplifyLayer* page = open(0, kFourHelpers);
    page->setupWithFriendType(2);
    FriendAssistStatisticLayer* shown = panel(page);
    page->itemPressed(item(shown, 0));
    // The first dialog is closed before the hold, so each gesture opens its own dialog from the
    // page.
    scene->returnFromDialog();
    page->itemHold(item(shown, 1));
    // A press leads to the friend's detail and a hold to the friend's leader, each with the user
    // id of the item it was made on.
    EXPECT_EQ(opened(), (std::vector<std::string>{"friend detail 7", "leader of 8"}));
}

TEST_F(AssistPageTest, TheTabDecorationFollowsTheShownListWithinATenthOfASecond) {
    FacebookFriendSimplifyLayer* page = open(0, kFourHelpers);
    // The pointer is kept through both changes of list, so the page has to show and hide this node
    // and not rebuild it.
    engine::Node* decoration = page->getChildByTag(FacebookFriendSimplifyLayer::kTabDecoration)->getChildByTag(0);
    EXPECT_TRUE(decoration->isVisible());
    page->setupWithFriendType(2);
    // The decoration follows after a short delay, not at the call itself; 0.15 seconds leaves some
    // room beyond the tenth of a second allowed.
    app.stepSeconds(0.15);
    EXPECT_FALSE(decoration->isVisible());
    page->setupWithFriendType(0);
    app.stepSeconds(0.15);
    EXPECT_TRUE(decoration->isVisible());
}

}  // namespace
}  // namespace socialhubtest
