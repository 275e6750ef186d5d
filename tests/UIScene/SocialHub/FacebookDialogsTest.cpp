// The Facebook friend detail and the assist reward dialog.

#include "SocialHubFixture.h"
#include "UIScene/Social/FacebookFriendDetailDialog.h"
#include "UIScene/Social/FriendAssistRewardDialog.h"

namespace socialhubtest {
namespace {

// Drives the friend detail dialog and the assist reward dialog through the hub scene and checks
// labels, opened URLs, sent requests and the player's energy. The mail layer is registered with
// the node loader library and writes its arguments to the shared opened() log, where a test reads
// which type, user and server the mail button passed on. Reward tests answer the claim by hand
// with reply(), so they can look at the dialog both before and after the answer arrives.
class MailSendLayer : public UILayer, public ScreenSetupIntIntInt {
public:
    static MailSendLayer* create() { return engine::createAndInit<MailSendLayer>(); }
    void setupWithScene(HubScene* scene, int type, int userId, int serverId) override {
        UILayer::setupWithScene(scene);
        opened().push_back("mail " + std::to_string(type) + " to " + std::to_string(userId) + " on " +
                           std::to_string(serverId));
    }
};

class FacebookDialogsTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        LayoutManager::getInstance()->getNodeLoaderLibrary()->registerNodeLoader("MailSendLayer",
                                                                                 Loader<MailSendLayer>::loader());
        SocialNetworkSettings settings;
        settings.profileHost = "https://profiles.example";
        ASSERT_TRUE(FacebookController::setSettings(settings));
    }
    FacebookFriendDetailDialog* openDetail(const std::string& facebookId, int time = 0) {
        // The map handed to the dialog below has no Facebook name, so the name a test expects has
        // to come from this list, through its entry for user 7 on server 2.
        PlayerManager::getInstance()->setupFacebookFriendList(
            {VariantMap{{"userid", 7}, {"serverid", 2}, {"facebookname", "Mira F."}}});
        scene->showFacebookFriendDetailDialog(VariantMap{{"facebook", facebookId},
                                                         {"serverid", 2},
                                                         {"userid", 7},
                                                         {"nickname", "Mira"},
                                                         {"userexp", 250},
                                                         {"time", time}});
        return at<FacebookFriendDetailDialog>(UI_TAG_DIALOG);
    }
};

TEST_F(FacebookDialogsTest, TheDetailShowsTheFriendAndTheCooldownOnlyWhenThereIsOne) {
    FacebookFriendDetailDialog* detail = openDetail("123", 0);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(LabelText::get(detail->getChildByTag(FacebookFriendDetailDialog::kNickname)), "Mira");
    EXPECT_EQ(LabelText::get(detail->getChildByTag(FacebookFriendDetailDialog::kFacebookName)), "Mira F.");
    EXPECT_EQ(LabelText::get(detail->getChildByTag(FacebookFriendDetailDialog::kLevel)), "3");
    EXPECT_FALSE(detail->getChildByTag(FacebookFriendDetailDialog::kWait)->isVisible());
    EXPECT_FALSE(detail->getChildByTag(FacebookFriendDetailDialog::kWaitCaption)->isVisible());
    detail = openDetail("123", 3600);
    EXPECT_TRUE(detail->getChildByTag(FacebookFriendDetailDialog::kWait)->isVisible());
    EXPECT_FALSE(LabelText::get(detail->getChildByTag(FacebookFriendDetailDialog::kWait)).empty());
}

TEST_F(FacebookDialogsTest, TheProfileOpensOnlyForANumericIdOnTheConfiguredHost) {
    // An id opens the profile when it is all digits and at most 32 long: the second id has 32
    // digits and passes, the third has 33 and does not. The last two begin with digits but carry
    // path or query characters, which would otherwise end up in the URL built from the id.
    const struct {
        const char* id;
        bool opens;
    } cases[] = {{"1234567890", true},
                 {"12345678901234567890123456789012", true},
                 {"123456789012345678901234567890123", false},
                 {"", false},
                 {"12/../evil", false},
                 {"12?next=https://x.example", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The list of opened URLs grows across the loop, so each case is measured against the
        // count it started with.
        const std::size_t before = platform.openedUrls().size();
        ASSERT_TRUE(press(openDetail(c.id), 1001, 0));
        app.step();
        const std::vector<std::string> urls = platform.openedUrls();
        ASSERT_EQ(urls.size(), before + (c.opens ? 1 : 0));
        if (c.opens) EXPECT_EQ(urls.back(), std::string("https://profiles.example/app_scoped_user_id/") + c.id);
    }
}

TEST_F(FacebookDialogsTest, TheMailButtonWritesToTheFriendOnTheirServer) {
    ASSERT_TRUE(press(openDetail("123"), 1001, 1));
    EXPECT_EQ(opened(), std::vector<std::string>{"mail 3 to 7 on 2"});
}

TEST_F(FacebookDialogsTest, TheRewardClaimSetsTheEnergyFromTheReplyAndKeepsItWithoutOne) {
    PlayerManager* player = PlayerManager::getInstance();
    player->setPlayerEnergy(4);
    scene->showFriendAssistRewardDialogWithFriendUserID(7, 2);
    auto* dialog = at<FriendAssistRewardDialog>(UI_TAG_DIALOG);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(lastTimeline(dialog), "arrange_normal");
    std::vector<Request> requests = sentRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, MSG_ASSIST_REWARD);
    EXPECT_EQ(requests[0].body.at("userid").asInt(), 7);
    EXPECT_EQ(requests[0].body.at("serverid").asInt(), 2);
    reply(MSG_ASSIST_REWARD, "{\"curenergy\":19}");
    EXPECT_EQ(player->getPlayerEnergy(), 19);

    scene->showFriendAssistRewardDialogWithFriendUserID(8, 2);
    // A reply without curenergy must leave the 19 from the first claim as it is, not reset it to
    // 0.
    reply(MSG_ASSIST_REWARD, "{}");
    EXPECT_EQ(player->getPlayerEnergy(), 19);

    scene->showFriendAssistRewardDialogLimitState();
    EXPECT_EQ(lastTimeline(at(UI_TAG_DIALOG)), "arrange_limit");
    // The claim for user 7 was already taken out by sentRequests() above, so the one id left
    // belongs to user 8, and the limit state has sent nothing.
    EXPECT_TRUE(sentIds() == std::vector<int>{MSG_ASSIST_REWARD});
}

TEST_F(FacebookDialogsTest, TheRewardsOkWaitsForTheClaimSoItsEnergyIsNotLost) {
    PlayerManager* player = PlayerManager::getInstance();
    player->setPlayerEnergy(4);
    scene->showFriendAssistRewardDialogWithFriendUserID(7, 2);
    auto* dialog = at<FriendAssistRewardDialog>(UI_TAG_DIALOG);
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(sentIds(), std::vector<int>{MSG_ASSIST_REWARD});
    ASSERT_TRUE(press(dialog, 1001, 1));
    // The claim is still unanswered, so OK leaves the same dialog open; closing here would lose
    // the energy carried by the reply.
    EXPECT_EQ(at(UI_TAG_DIALOG), dialog);
    reply(MSG_ASSIST_REWARD, "{\"curenergy\":19}");
    EXPECT_EQ(player->getPlayerEnergy(), 19);
    // The same press closes the dialog once the reply is in, so it was the pending claim that held
    // the first one back.
    ASSERT_TRUE(press(dialog, 1001, 1));
    EXPECT_EQ(at(UI_TAG_DIALOG), nullptr);
}

}  // namespace
}  // namespace socialhubtest
