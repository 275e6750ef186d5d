/*
 * Drives the login calendar from its opening request to its return to the home page. A test opens
 * it through the scene, queues the state reply that fills the day icons, and may then claim, which
 * sends a second request whose reply credits the player and starts the closing. The player manager
 * is shared by these steps, so balances are compared before and after rather than with fixed
 * totals. The state reply has to come first: until then the calendar ignores its cancel button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardFixture.h"
#include "UIScene/Economy/BonusIcon.h"
#include "UIScene/Economy/TotalBonusLayer.h"

namespace rewardtest {
namespace {

// Each entry is a reward type, a value list whose second number is the count shown, and the VIP
// level of the badge, with 0 for none. The literals join into one array of eight entries; the
// sixth lacks its third value and the eighth has no icon, and both are there to be skipped.
constexpr const char* kWeek =
    "[[0, [0, 500], 0], [2, [0, 10], 0], [10, [0, 30], 2], [1, [0, 1], 0], [12, [0, 1], 0], [0, [0, 5]], "
    "[0, [0, 9], 0], [0, [0, 9], 0]]";

class TotalBonusLayerTest : public RewardTest {
protected:
    // Opening must send exactly one state request, and the reply is taken in the next frame, so
    // the returned calendar is already filled. A null result means that the dialog did not open.
    TotalBonusLayer* openCalendar(int total, bool claimable, const std::string& days = kWeek) {
        scene->showTotalLoginDialog();
        auto* calendar = page<TotalBonusLayer>(UI_TAG_DIALOG);
        if (!calendar) return nullptr;
        EXPECT_EQ(sent(MSG_LOGIN_BONUS_STATE).size(), 1u);
        reply(MSG_LOGIN_BONUS_STATE, "{\"totallogin\": " + std::to_string(total) + ", \"isget\": " +
                                         (claimable ? "true" : "false") + ", \"goods_list\": " + days + "}");
        return calendar;
    }
    static BonusIcon* day(TotalBonusLayer* calendar, int tag) {
        return dynamic_cast<BonusIcon*>(calendar->getChildByTag(tag));
    }
    // A failed ASSERT here returns from this helper only; the calling test runs on with its own
    // checks.
    void claim(TotalBonusLayer* calendar, int type, const std::string& goods) {
        calendar->claimPress(nullptr);
        ASSERT_EQ(sent(MSG_CLAIM_LOGIN_BONUS).size(), 1u);
        reply(MSG_CLAIM_LOGIN_BONUS, "{\"type\": " + std::to_string(type) + ", \"goods\": " + goods + "}");
    }
    // True only when the dialog slot is empty and the base layer is the home page; base is tested
    // before it is dereferenced.
    bool closedHome() const {
        engine::Node* base = scene->getChildByTag(UI_TAG_BASE_LAYER);
        return !scene->getChildByTag(UI_TAG_DIALOG) && base && UIScene::classNameOf(*base) == "HomeLayer";
    }
};

TEST_F(TotalBonusLayerTest, DaysBeforeTodayAreClaimedAndTodayByWhetherItsRewardWaits) {
    for (const bool claimable : {true, false}) {
        SCOPED_TRACE(claimable);
        TotalBonusLayer* calendar = openCalendar(3, claimable);
        ASSERT_NE(calendar, nullptr);
        // Icon tags count from 0, so with a total of 3 today is tag 2: tags 0 and 1 are past days
        // and tag 3 is still to come.
        EXPECT_EQ(timeline(day(calendar, 0)), "arrange_claimed");
        EXPECT_EQ(timeline(day(calendar, 1)), "arrange_claimed");
        EXPECT_EQ(timeline(day(calendar, 2)), claimable ? "arrange_normal" : "arrange_claimed");
        EXPECT_EQ(timeline(day(calendar, 3)), "arrange_normal");
        EXPECT_EQ(timeline(calendar), claimable ? "arrange_normal" : "arrange_claimed");
        EXPECT_EQ(PlayerManager::getInstance()->getFirstLogin(), claimable) << "the home badge follows it";
        EXPECT_EQ(PlayerManager::getInstance()->getPlayerTotalLogin(), 3);
    }
}

TEST_F(TotalBonusLayerTest, ADayShowsItsNumberRewardCountAndVipBadgeAndUnshowableEntriesAreSkipped) {
    TotalBonusLayer* calendar = openCalendar(1, true);
    ASSERT_NE(calendar, nullptr);
    BonusIcon* first = day(calendar, 0);
    EXPECT_EQ(text(first, BonusIcon::kDay), "1");
    EXPECT_EQ(text(first, BonusIcon::kCount), "500");
    ASSERT_EQ(first->getChildByTag(BonusIcon::kHolder)->getChildrenCount(), 1u);
    EXPECT_TRUE(showsFrame(first->getChildByTag(BonusIcon::kHolder)->getChildren().at(0), "loginbonus_icon_gold.png"));
    EXPECT_FALSE(shown(first, BonusIcon::kVipBadge));

    BonusIcon* third = day(calendar, 2);
    // The third entry ends in 2, which selects the frame vip_2_double.png; the first ends in 0 and
    // shows no badge.
    EXPECT_TRUE(shown(third, BonusIcon::kVipBadge));
    EXPECT_TRUE(showsFrame(third->getChildByTag(BonusIcon::kVipBadge), "vip_2_double.png"));

    // Types 1 and 12 have no icon: the holder stays empty.
    for (int tag : {3, 4}) EXPECT_EQ(day(calendar, tag)->getChildByTag(BonusIcon::kHolder)->getChildrenCount(), 0u);
    // An entry of two values is skipped; so is the eighth, beyond the seven icons.
    EXPECT_EQ(text(day(calendar, 5), BonusIcon::kDay), "");
    EXPECT_EQ(day(calendar, 7), nullptr);
    // A skipped entry keeps its place: the seventh still lands on tag 6 and shows day 7, although
    // the sixth icon was left blank.
    EXPECT_EQ(text(day(calendar, 6), BonusIcon::kDay), "7");
}

TEST_F(TotalBonusLayerTest, AClaimCreditsItsGoodsByType) {
    struct Case {
        int type;
        const char* goods;
        std::vector<int> change;  // gold, exp, energy, energy time, rift coins, equipment, rage fruit
    };
    PlayerManager* player = PlayerManager::getInstance();
    const Case cases[] = {
        {0, "[300]", {300, 0, 0, 0, 0, 0, 0}},      {10, "[120, 35, 300]", {0, 120, 35, 300, 0, 0, 0}},
        {9, "[35, 300]", {0, 0, 35, 300, 0, 0, 0}}, {7, "[4]", {0, 0, 0, 0, 4, 0, 0}},
        {4, "[9001, 12]", {0, 0, 0, 0, 0, 1, 0}},   {11, "[2]", {0, 0, 0, 0, 0, 0, 2}},
        {1, "[5]", {0, 0, 0, 0, 0, 0, 0}},          {12, "[5]", {0, 0, 0, 0, 0, 0, 0}},
        {10, "[120, 35]", {0, 0, 0, 0, 0, 0, 0}},  // short: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.goods);
        // Energy and its time start each round at zero, so the measured change equals the numbers
        // in the reply, such as 35 and 300 for type 10.
        player->setPlayerEnergy(0);
        player->setPlayerEnergyTime(0);
        TotalBonusLayer* calendar = openCalendar(3, true);
        ASSERT_NE(calendar, nullptr);
        const std::vector<int> before = {
            player->getPlayerGold(),     player->getPlayerExp(),
            player->getPlayerEnergy(),   player->getPlayerEnergyTime(),
            player->getPlayerRiftCoin(), static_cast<int>(player->getEquipmentList().size()),
            player->rageFruitCount};
        claim(calendar, c.type, c.goods);
        const std::vector<int> after = {
            player->getPlayerGold(),     player->getPlayerExp(),
            player->getPlayerEnergy(),   player->getPlayerEnergyTime(),
            player->getPlayerRiftCoin(), static_cast<int>(player->getEquipmentList().size()),
            player->rageFruitCount};
        // The whole vector is compared, so a type that credits a second balance by mistake fails
        // too.
        std::vector<int> change;
        for (std::size_t i = 0; i < before.size(); ++i) change.push_back(after[i] - before[i]);
        EXPECT_EQ(change, c.change);
        // The waiting flag is cleared even when the claim credits nothing, as with type 1 or the
        // short type 10 list.
        EXPECT_FALSE(player->getFirstLogin());
    }
    // Only the type 4 case adds equipment, so the last list entry is its item: from [9001, 12] the
    // first number is the unique id and the second the equipment id.
    const int last = static_cast<int>(player->getEquipmentList().size()) - 1;
    EXPECT_EQ(player->getEquipmentIDByListID(last), 12);
    EXPECT_EQ(player->getEquipmentUniqueIDByListID(last), 9001);
}

TEST_F(TotalBonusLayerTest, TodaysIconAnimatesAfterTheClaimAndItsEndClosesIntoTheHomePage) {
    TotalBonusLayer* calendar = openCalendar(3, true);
    ASSERT_NE(calendar, nullptr);
    BonusIcon* today = day(calendar, 2);
    claim(calendar, 0, "[300]");
    EXPECT_EQ(timeline(today), "arrange_claimed_animation");
    EXPECT_EQ(timeline(calendar), "arrange_play_claim");
    EXPECT_EQ(page<TotalBonusLayer>(UI_TAG_DIALOG), calendar) << "open while the icon plays";
    // 0.6 seconds run as 36 frames plus 2 spare ones, enough for the icon's timeline to end and
    // close the calendar.
    finishTimeline(today, 0.6f);
    EXPECT_TRUE(closedHome());
}

TEST_F(TotalBonusLayerTest, WithoutTodaysIconTheClaimClosesAtOnceAfterCrediting) {
    // Today's tag would be -1 or 8, both outside the icons 0 to 6, so no animation can trigger the
    // closing and the claim reply has to do it.
    for (const int total : {0, 9}) {
        SCOPED_TRACE(total);
        TotalBonusLayer* calendar = openCalendar(total, true);
        ASSERT_NE(calendar, nullptr);
        const int gold = PlayerManager::getInstance()->getPlayerGold();
        claim(calendar, 0, "[300]");
        EXPECT_EQ(PlayerManager::getInstance()->getPlayerGold(), gold + 300);
        EXPECT_TRUE(closedHome());
    }
}

TEST_F(TotalBonusLayerTest, ClosingRaisesTheLoginBonusTriggerOnlyDuringTheTutorialAndNotWhileWaiting) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        tutorial.setRunning(running);
        tutorial.expect({{15, 0}});
        scene->showTotalLoginDialog();
        auto* calendar = page<TotalBonusLayer>(UI_TAG_DIALOG);
        ASSERT_NE(calendar, nullptr);
        calendar->cancelPress(nullptr);
        EXPECT_EQ(page<TotalBonusLayer>(UI_TAG_DIALOG), calendar) << "the calendar is still asked for";
        // An empty goods list is still a full answer: it ends the waiting, and the next cancel
        // closes the calendar.
        reply(MSG_LOGIN_BONUS_STATE, "{\"totallogin\": 1, \"isget\": false, \"goods_list\": []}");
        calendar->cancelPress(nullptr);
        EXPECT_TRUE(closedHome());
        // The home page raises its own trigger as it opens, before the calendar's.
        const std::vector<TutorialTrigger> raised =
            running ? std::vector<TutorialTrigger>{{3, 0}, {15, 0}} : std::vector<TutorialTrigger>{};
        EXPECT_EQ(tutorial.checks(), raised);
    }
}

}  // namespace
}  // namespace rewardtest
