// The missing-cards dialog and the elite-attempt purchase.

#include "ModesFixture.h"
#include "UIScene/BattleGroup/EliteAttemptsView.h"
#include "UIScene/BattleGroup/EliteStageRefresh.h"
#include "UIScene/BattleGroup/LackRaidCardLayer.h"

namespace {

// Handed to both dialogs and expected back unchanged in their requests and hub calls.
constexpr int kStageKey = 20305;
// VIP exp of the sample table's rows: row 1 cannot pay sweeps with diamonds,
// row 2 can and buys two elite refills a day.
constexpr int kVipNoDiamondSweep = 10;
constexpr int kVipDiamondSweep = 50;

// Plays the stage pop-up for the purchase dialog, which reports the new attempts through this
// interface, and keeps the counts it was told in order.
class PopUp : public EliteAttemptsView {
public:
    void setupChanllengeTime(int attempts) override { told.push_back(attempts); }
    std::vector<int> told;
};

// Tests two dialogs that the sweeps lead to. LackRaidCardLayer picks its state from the player's
// cards, diamonds and VIP level and can send the sweep itself. EliteStageRefresh first asks for
// today's count and price, then buys new attempts and passes them to the pop-up. The helpers set
// the player first and open the dialog afterwards, because the state is chosen from those values.
class SweepDialogsTest : public ModesTest {
protected:
    LackRaidCardLayer* openLack(int count, int cards, int diamonds, int vipExp = kVipDiamondSweep) {
        player()->setRaidCard(cards);
        player()->setDiamond(diamonds);
        player()->setVipExp(vipExp);
        auto* dialog = readScreen<LackRaidCardLayer>("Dialog_LackRaidCard_iphone5.uilx");
        // The type is always elite here, hence the type 1 in the sweep request.
        if (dialog) dialog->setupWithScene(hub, kStageKey, STAGE_TYPE_ELITE, count);
        step();
        return dialog;
    }
    EliteStageRefresh* openRefresh(int todayCount, int price = 30, int diamonds = 100) {
        player()->setDiamond(diamonds);
        player()->setVipExp(kVipDiamondSweep);
        auto* dialog = readScreen<EliteStageRefresh>("Dialog_EliteStageRefreshConfirm_iphone5.uilx");
        if (!dialog) return nullptr;
        // The dialog gets the address of the fixture's member, which lives through the whole test
        // body.
        dialog->setupWithScene(hub, kStageKey, &popUp);
        step();
        auto requests = sent();
        // An ASSERT cannot be used in a function that returns a value, so the check goes on after
        // a failure and the reads below need their own guard against an empty list.
        EXPECT_EQ(requests.size(), 1u);
        if (!requests.empty()) {
            EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_VIP_EXCHANGE_INFO));
            EXPECT_EQ(requests[0].second, (engine::VariantMap{{"type", 5}}));
        }
        // The count and the price come with this reply, so the dialog has its final state only
        // from here on.
        reply(MSG_VIP_EXCHANGE_INFO, {{"curtimes", todayCount}, {"jewel", price}});
        return dialog;
    }
    PopUp popUp;
    std::vector<std::string> raidScenes;
};

TEST_F(SweepDialogsTest, TheMissingCardsArePricedBySweepConsumePoint) {
    LackRaidCardLayer* dialog = openLack(10, 4, 1000);
    ASSERT_NE(dialog, nullptr);
    // The price per card is read from the game's table, so the test follows the data and fixes no
    // number of its own.
    const int perCard = DataManager::getInstance()->getConstantParam("SWEEP_CONSUME_POINT").asInt();
    ASSERT_GT(perCard, 0);
    // Ten runs less four cards leaves six to pay for.
    EXPECT_EQ(dialog->getPrice(), 6 * perCard);
    EXPECT_EQ(text(dialog, 1), std::to_string(6 * perCard));
    EXPECT_EQ(text(dialog, 0), "1000");
    EXPECT_EQ(lastTimeline(dialog), "arrange_normal");
}

TEST_F(SweepDialogsTest, TooFewDiamondsShowTheBuyStateAndAVipLevelWithoutDiamondSweepsThePrivilegeState) {
    // Three missing cards against one diamond.
    LackRaidCardLayer* poor = openLack(3, 0, 1);
    EXPECT_EQ(lastTimeline(poor), "arrange_buy");
    poor->buyPress(nullptr);
    poor->removeFromParent();
    // Here there are diamonds enough, so the VIP level alone brings up the privilege state.
    LackRaidCardLayer* plain = openLack(3, 0, 1000, kVipNoDiamondSweep);
    EXPECT_EQ(lastTimeline(plain), "arrange_privilege");
    EXPECT_EQ(text(plain, 1), "") << "nothing else is drawn";
    plain->privilegePress(nullptr);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"shop", "privilege shop"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk, kOk}));
}

TEST_F(SweepDialogsTest, AStorePurchaseRecomputesTheDialog) {
    LackRaidCardLayer* dialog = openLack(3, 0, 1);
    // The dialog opened with one diamond, in the buy state. The new total takes effect through
    // updateIAPBack, which chooses the state again.
    player()->setDiamond(1000);
    dialog->updateIAPBack();
    EXPECT_EQ(lastTimeline(dialog), "arrange_normal");
}

TEST_F(SweepDialogsTest, OkSendsTheSweepAndItsReplyGoesToTheSweepPageWithoutRecordingTheStage) {
    // Writes down number of runs, stage type and stage key in place of opening the sweep page.
    scenes->setRaidResultSceneFactory([this](const engine::VariantList& runs, int type, int key) -> engine::Scene* {
        raidScenes.push_back(std::to_string(runs.size()) + " " + std::to_string(type) + " " + std::to_string(key));
        return engine::Scene::create();
    });
    AccountManager* settings = AccountManager::sharedAccountManager();
    // Kept for comparison: a sweep from the stage pop-up records its elite stage, but one from
    // this dialog must leave the setting alone.
    const int lastElite = settings->getLastEliteBattleStageID();
    LackRaidCardLayer* dialog = openLack(3, 1, 1000);
    dialog->okPress(nullptr);
    EXPECT_TRUE(sounds().empty());
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_RAID));
    // With one card in hand two are missing, yet the request names all three runs.
    EXPECT_EQ(requests[0].second, (engine::VariantMap{{"stageid", kStageKey}, {"raid", 3}, {"type", 1}}));
    dialog->okPress(nullptr);
    EXPECT_TRUE(sent().empty()) << "refused while the sweep waits";
    const engine::VariantMap run{{"exp", 1}};
    reply(MSG_RAID, {{"jewel", 970}, {"raidcard", 0}, {"raidlist", engine::VariantList{run, run, run}}});
    step();
    EXPECT_EQ(player()->getPlayerDiamond(), 970);
    EXPECT_EQ(player()->getRaidCard(), 0);
    EXPECT_EQ(raidScenes, (std::vector<std::string>{"3 1 20305"}));
    EXPECT_EQ(settings->getLastEliteBattleStageID(), lastElite);
    // The one sound belongs to the reply, since the press itself was silent.
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk}));
}

TEST_F(SweepDialogsTest, CancelCloses) {
    LackRaidCardLayer* dialog = openLack(3, 0, 1000);
    dialog->cancelPress(nullptr);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"return"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCancel}));
}

TEST_F(SweepDialogsTest, ThePurchaseDialogShowsTodaysCountAgainstTheVipLimitAndSoundsAtBothReplies) {
    EliteStageRefresh* dialog = openRefresh(1, 30, 100);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getDailyLimit(), 2);
    // Bought today against the daily limit of this VIP level.
    EXPECT_EQ(text(dialog, 0), "1/2");
    EXPECT_EQ(text(dialog, 1), "30");
    EXPECT_EQ(lastTimeline(dialog), "arrange_normal");
    // openRefresh leaves the sounds in place, so this one comes from the info reply.
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk}));

    dialog->okPress(nullptr);
    EXPECT_TRUE(sounds().empty());
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].first, static_cast<uint32_t>(MSG_RESET_CHALLENGE_TIMES));
    EXPECT_EQ(requests[0].second, (engine::VariantMap{{"stageid", kStageKey}}));
    // The new attempts go to the pop-up, and 70 replaces the diamond total.
    reply(MSG_RESET_CHALLENGE_TIMES, {{"challengetimes", 3}, {"jewel", 70}});
    EXPECT_EQ(popUp.told, (std::vector<int>{3}));
    EXPECT_EQ(player()->getPlayerDiamond(), 70);
    // The top bar is refreshed before the dialog closes.
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"top bar", "return"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk}));
}

TEST_F(SweepDialogsTest, TheCloseButtonWaitsForAPendingPurchaseAndClosesOnceItIsAnswered) {
    EliteStageRefresh* dialog = openRefresh(0);
    ASSERT_NE(dialog, nullptr);
    // Takes the handler that the layout's button would get by name, because the waiting is part of
    // what that handler does.
    engine::MenuHandler close = dialog->onResolveMenuItemSelector(dialog, "cancelPress");
    ASSERT_TRUE(close);
    dialog->okPress(nullptr);
    ASSERT_EQ(sent().size(), 1u);
    sounds();
    // While the purchase is unanswered the press does nothing at all, so the dialog is still there
    // to pass the attempts on to the pop-up.
    close(nullptr);
    EXPECT_TRUE(hub->calls.empty());
    EXPECT_TRUE(sounds().empty());
    reply(MSG_RESET_CHALLENGE_TIMES, {{"challengetimes", 3}, {"jewel", 70}});
    EXPECT_EQ(popUp.told, (std::vector<int>{3}));
    EXPECT_EQ(player()->getPlayerDiamond(), 70);

    dialog = openRefresh(0);
    // The answered purchase has left its own calls here, which would mix with the close under
    // test.
    hub->calls.clear();
    sounds();
    dialog->onResolveMenuItemSelector(dialog, "cancelPress")(nullptr);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"return"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCancel}));
}

TEST_F(SweepDialogsTest, AtTheDailyLimitNothingIsSentAndTheLimitDialogOpens) {
    // Two bought against a limit of two: the limit is reached, not passed, and that is enough to
    // refuse.
    EliteStageRefresh* dialog = openRefresh(2);
    sounds();
    dialog->okPress(nullptr);
    EXPECT_TRUE(sent().empty());
    // The last value is the daily limit.
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"exchange alert EliteLevelResetTimes 2"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk}));
}

TEST_F(SweepDialogsTest, APurchaseOpenedOverADialogReturnsToThatDialog) {
    EliteStageRefresh* dialog = openRefresh(0);
    // The flag changes the final step alone: the hub returns to the dialog below and not to the
    // page.
    dialog->setFromDialog(true);
    dialog->okPress(nullptr);
    sent();
    reply(MSG_RESET_CHALLENGE_TIMES, {{"challengetimes", 3}, {"jewel", 70}});
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"top bar", "return to dialog"}));
}

TEST_F(SweepDialogsTest, ShortDiamondsShowTheLackStateAndTheShopOpensOverTheDialog) {
    // A price of 30 against 10 diamonds.
    EliteStageRefresh* dialog = openRefresh(0, 30, 10);
    EXPECT_EQ(lastTimeline(dialog), "arrange_diamond_lack");
    sounds();
    dialog->shopPress(nullptr);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"shop"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk}));
}

TEST_F(SweepDialogsTest, AnErrnoPurchaseReplyGoesToTheFatalPathAndTellsThePopUpNothing) {
    EliteStageRefresh* dialog = openRefresh(0);
    dialog->okPress(nullptr);
    sent();
    reply(MSG_RESET_CHALLENGE_TIMES, {{"errno", 3}});
    EXPECT_EQ(fatalErrors(), 1);
    EXPECT_TRUE(popUp.told.empty());
    // Neither a top bar refresh nor a return, so the dialog stays open after the error.
    EXPECT_TRUE(hub->calls.empty());
}

}  // namespace
