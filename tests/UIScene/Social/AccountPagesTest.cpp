// The account tab: the games-service link and the regional relation page.

#include "SocialFixture.h"
#include "UIScene/Social/OptionAccountLayer.h"
#include "UIScene/Social/OptionHKAccountLayer.h"

namespace socialtest {
namespace {

// Opens the account tab through the hub, as a player would, with the platform's games service and
// the stored account under the test's control.
class AccountPagesTest : public SocialTest {
protected:
    // Passing false leaves the page's server time request unanswered, which is how a test reaches
    // the page while it is still waiting.
    OptionAccountLayer* openAccount(bool answerTime = true) {
        scene->showOptionAccountLayer();
        if (answerTime) replyTime();
        return at<OptionAccountLayer>(UI_TAG_LAYER);
    }
    // The tag has to exist on the page, as the child is used without a null check.
    static bool shown(engine::Node* page, int tag) { return page->getChildByTag(tag)->isVisible(); }
};

TEST_F(AccountPagesTest, SignedInAndLinkedStatesPickTimelineNameAndNodes) {
    // Whether an id is stored decides between linked and not linked, even when signed out; being
    // signed in decides the name and which nodes are visible. The third row separates the two:
    // linked, yet without a name.
    const struct {
        bool signedIn;
        const char* linkedId;
        const char* timeline;
        const char* name;
    } cases[] = {
        {true, "", "arrange_account_link", "Mira G."},
        {true, "g-1", "arrange_account_linked", "Mira G."},
        {false, "g-1", "arrange_account_linked", ""},
        {false, "", "arrange_account_golog", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.timeline + std::string(c.signedIn ? " signed" : " not signed"));
        // Set before the page is opened, so that each pass sees a page built from its own row.
        platform.setGamesService(true, c.signedIn, "g-7", "Mira G.");
        account->setGameCenterID(c.linkedId);
        OptionAccountLayer* page = openAccount();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(lastTimeline(page), c.timeline);
        EXPECT_EQ(LabelText::get(page->getChildByTag(OptionAccountLayer::kNameLabel)), c.name);
        EXPECT_EQ(shown(page, OptionAccountLayer::kNameLabel), c.signedIn);
        EXPECT_EQ(shown(page, OptionAccountLayer::kSignedNode), c.signedIn);
        EXPECT_EQ(shown(page, OptionAccountLayer::kSignInNode), !c.signedIn);
    }
}

// Two separate reasons for silence are tried on the same page: first the pending time request,
// then, with that answered, the missing sign-in.
TEST_F(AccountPagesTest, ALinkPressWhileTheServerTimeIsPendingOrSignedOutSendsNothing) {
    platform.setGamesService(true, true, "g-7", "Mira G.");
    OptionAccountLayer* page = openAccount(false);
    ASSERT_TRUE(press(page, OptionLayer::kMenu, 2));
    // Reading the ids also takes them off the record, so the second check can expect an empty
    // list. The one id here is the page's own request from opening.
    EXPECT_EQ(sentIds(), std::vector<int>{MSG_SERVER_TIME});

    platform.setGamesService(true, false, "", "");
    replyTime();
    ASSERT_TRUE(press(page, OptionLayer::kMenu, 2));
    EXPECT_TRUE(sentIds().empty());
}

TEST_F(AccountPagesTest, AnAccountUsedElsewhereOpensItsDialogAndStoresNothing) {
    // Both error codes have to end the same way, whichever games service reports the clash.
    for (int used : {R_GAMECENTER_HAS_USED, R_GOOGLEPLAY_HAS_USED}) {
        SCOPED_TRACE(used);
        platform.setGamesService(true, true, "g-7", "Mira G.");
        account->setLocalPlayerID(42);
        account->setLocalPassword("pw");
        OptionAccountLayer* page = openAccount();
        ASSERT_TRUE(press(page, OptionLayer::kMenu, 2));
        reply(MSG_BIND_GOOGLEPLAY, "{\"errno\":" + std::to_string(used) + "}");
        EXPECT_EQ(classAt(UI_TAG_DIALOG), "AlertDialog");
        EXPECT_EQ(account->getGameCenterID(), "");
        EXPECT_EQ(account->getLocalPlayerID(), 42);
        // Back to idle, so the refused link does not leave the page waiting for an answer.
        EXPECT_EQ(page->getNetState(), NET_LAYER_IDLE);
        // Closes the dialog, so the next pass cannot find this one's and pass by mistake.
        scene->returnFromDialog();
    }
}

TEST_F(AccountPagesTest, ASuccessfulLinkKeepsTheGamesIdForgetsTheLocalAccountAndShowsLinked) {
    platform.setGamesService(true, true, "g-7", "Mira G.");
    account->setLocalPlayerID(42);
    account->setLocalPassword("pw");
    OptionAccountLayer* page = openAccount();
    // Discards the requests made by opening the page, so that the single request counted below is
    // the link.
    sentRequests();
    ASSERT_TRUE(press(page, OptionLayer::kMenu, 2));
    std::vector<Request> requests = sentRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, MSG_BIND_GOOGLEPLAY);
    EXPECT_EQ(requests[0].body.at("googleplay").asString(), "g-7");
    reply(MSG_BIND_GOOGLEPLAY);
    EXPECT_EQ(account->getGameCenterID(), "g-7");
    // The id goes from 42 to -1, the value that stands for no local account, and the password is
    // emptied with it.
    EXPECT_EQ(account->getLocalPlayerID(), -1);
    EXPECT_EQ(lastTimeline(page), "arrange_account_linked");
    EXPECT_EQ(account->getLoocalPassword(), "");
    // The saved settings are checked as well as the object in memory, since a change that was not
    // written out would bring the old account back at the next start.
    EXPECT_EQ(savedSettings()["localPlayerId"].asInt(), -1);
}

// Runs the account tab against the regional layouts, starting from a player who already has the
// account 1001 related.
class RegionalAccountTest : public AccountPagesTest {
protected:
    void SetUp() override {
        AccountPagesTest::SetUp();
        std::vector<std::string> paths = files().getSearchPaths();
        // Put in front of the existing paths, so the regional files are found first and the same
        // opener yields the other page class.
        paths.insert(paths.begin(), std::string(GAME_SOURCE_DIR) + "/tests/UIScene/Social/fixtures/regional/");
        files().setSearchPaths(paths);
        scene->showOptionAccountLayer();
        replyTime();
        page = at<OptionHKAccountLayer>(UI_TAG_LAYER);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(lastTimeline(page), "arrange_android");
        // The reports in the tests are measured against this id: 1001 is the stored account, 2002
        // a new one.
        PlayerManager::getInstance()->setFacebookID("1001");
        // Drops what opening the page sent, so each test counts from zero.
        sentRequests();
    }
    // Presses the button and then plays the SDK's report. The press has to come first, as it puts
    // the page into the waiting state that the report ends. Null pointers stand for a report
    // without an account.
    void relate(const std::string* id, const std::string* name, VariantList friends = {}) {
        ASSERT_TRUE(press(page, OptionLayer::kMenu, 2));
        EXPECT_EQ(page->getNetState(), NET_LAYER_WAITING_SDK);
        ThirdPartySDKManager::getInstance()->handleRelateResult(id, name, friends);
    }
    OptionHKAccountLayer* page = nullptr;
};

TEST_F(RegionalAccountTest, TheStoredAccountOrAnEmptyReportEndsTheWaitAndSendsNothing) {
    const std::string stored = "1001", name = "Mira";
    relate(&stored, &name);
    EXPECT_EQ(page->getNetState(), NET_LAYER_IDLE);
    // This second press works because the first report returned the page to idle; relate() itself
    // checks that the wait began again.
    relate(nullptr, nullptr);
    EXPECT_EQ(page->getNetState(), NET_LAYER_IDLE);
    EXPECT_TRUE(sentIds().empty());
}

// The steps hang on each other: the accepted relation stores the id and name, then the friend list
// is fetched, and then the Facebook friend list. The page is idle again after the last reply.
TEST_F(RegionalAccountTest, ANewAccountIsRelatedThenBothFriendListsReloadInOrder) {
    const std::string id = "2002", name = "Mira F.";
    relate(&id, &name, VariantList{"3003", "4004"});
    std::vector<Request> requests = sentRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, MSG_RELATE_FACEBOOK);
    EXPECT_EQ(requests[0].body.at("facebook").asString(), "2002");
    // The two friends given to the report travel with the request.
    EXPECT_EQ(requests[0].body.at("facebooks").asList().size(), 2u);
    reply(MSG_RELATE_FACEBOOK);
    EXPECT_EQ(PlayerManager::getInstance()->getFacebookID(), "2002");
    EXPECT_EQ(PlayerManager::getInstance()->getFacebookName(), "Mira F.");
    reply(MSG_FRIEND_LIST, "{\"list\":[{\"userid\":7}]}");
    reply(MSG_FACEBOOK_FRIEND_LIST, "{\"facebookfriendlist\":[{\"userid\":8},{\"userid\":9}]}");
    EXPECT_EQ(sentIds(), (std::vector<int>{MSG_FRIEND_LIST, MSG_FACEBOOK_FRIEND_LIST}));
    // The lists were answered with different lengths, one and two, so a mix-up between them would
    // show.
    EXPECT_EQ(PlayerManager::getInstance()->getFriendList().size(), 1u);
    EXPECT_EQ(PlayerManager::getInstance()->getFacebookFriendList().size(), 2u);
    EXPECT_EQ(page->getNetState(), NET_LAYER_IDLE);
}

TEST_F(RegionalAccountTest, AnAccountBoundElsewhereRaisesTheSystemAlertAndStoresNothing) {
    const std::string id = "2002", name = "Mira F.";
    relate(&id, &name);
    reply(MSG_RELATE_FACEBOOK, "{\"errno\":312}");
    // Still the id from SetUp: the reported one is not kept when the server refuses it.
    EXPECT_EQ(PlayerManager::getInstance()->getFacebookID(), "1001");
    EXPECT_EQ(page->getNetState(), NET_LAYER_IDLE);
    bool alerted = false;
    // The alert is looked for by class name among the scene's children, so the check does not
    // depend on the tag it was added under.
    for (engine::Node* child : scene->getChildren())
        alerted = alerted || UIScene::classNameOf(*child) == "SystemFacebookAlertLayer";
    EXPECT_TRUE(alerted);
}

TEST_F(RegionalAccountTest, LeavingWhileTheReportIsAwaitedWithdrawsTheDelegate) {
    ASSERT_TRUE(press(page, OptionLayer::kMenu, 2));
    // The press made the page the receiver of the report, so it has to withdraw when it closes;
    // otherwise the manager would keep a pointer to a page that is gone.
    EXPECT_EQ(ThirdPartySDKManager::getInstance()->getFacebookFriendsDelegate(), page);
    app.pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(at(UI_TAG_LAYER), nullptr);
    EXPECT_EQ(ThirdPartySDKManager::getInstance()->getFacebookFriendsDelegate(), nullptr);
    const std::string id = "2002", name = "late";
    // A report that arrives after the page has left finds no delegate. One frame is stepped so
    // that any request it caused would have been sent before the check.
    ThirdPartySDKManager::getInstance()->handleRelateResult(&id, &name, {});
    app.step();
    EXPECT_TRUE(sentIds().empty());
}

}  // namespace
}  // namespace socialtest
