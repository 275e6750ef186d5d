// The VIP-limited purchases: uses against the limit, the price and the
// diamond state, the purchases and their returns, the limit alert and the
// diamond alert.

#include <functional>

#include "StoreFixture.h"
#include "UIScene/Economy/DiamondAlertDialog.h"
#include "UIScene/Economy/EnergyAlertDialog.h"
#include "UIScene/Economy/ExchangeAlertDialog.h"
#include "UIScene/Economy/FeatExchangeDialog.h"
#include "UIScene/Economy/GoldExchangeDialog.h"
#include "UIScene/Economy/InstantShopLayer.h"
#include "UIScene/Economy/SkillPointExchangeDialog.h"

using namespace storetest;

namespace {

// Sets up the VIP table and the amount constants that the exchange dialogs read. The usual order
// in a test is status for the balances, a show call that opens the dialog and sends its info
// request, info to answer that with uses and price, the purchase press, and answer for the
// purchase reply.
class ExchangeDialogsTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        writeVipTable();
        // The gold and feat amounts come out as level times rate plus initial: at level 9 gold
        // gives 9 * 10 + 50 = 140 and feat 9 * 5 + 100 = 145.
        setConstants({{"VIP_DIAMOND_TO_GOLD_RATE", 10},
                      {"VIP_DIAMOND_TO_GOLD_INITIAL", 50},
                      {"VIP_DIAMOND_TO_FEAT_RATE", 5},
                      {"VIP_DIAMOND_TO_FEAT_INITIAL", 100}});
    }
    // The dialog's 10000 answered.
    void info(int uses, int price) {
        answer(MSG_VIP_EXCHANGE_INFO,
               "{\"curtimes\": " + std::to_string(uses) + ", \"jewel\": " + std::to_string(price) + "}");
    }
    InstantShopLayer* storeOverlay() const { return dynamic_cast<InstantShopLayer*>(overlay()); }
    // The sequence numbers of the parked requests of that id, oldest first
    // (each read once): what the server echoes in their replies.
    std::vector<uint32_t> parkedNumbers(_MsgEnum id) {
        std::vector<uint32_t> numbers;
        message parked;
        // The loop empties the whole queue of parked requests; those with another id are taken out
        // and dropped, so collect them before calling this.
        while (zq_sockets::singleton().get_msg_of_send_error(parked))
            if (parked.get_id() == static_cast<uint32_t>(id)) numbers.push_back(parked.get_seqno());
        return numbers;
    }
    // Answers one particular request by echoing its sequence number, which lets a test deliver
    // replies late or for a dialog that has already gone. Three frames then run so that the reply
    // can be taken and handled.
    void replyTo(uint32_t seqno, int uses, int price) {
        message reply;
        reply.client_encode("{\"curtimes\": " + std::to_string(uses) + ", \"jewel\": " + std::to_string(price) + "}",
                            MSG_VIP_EXCHANGE_INFO);
        reply.set_seqno(seqno);
        zq_sockets::singleton().add_msg_of_receive(reply, MSG_RESULT_RECEIVED);
        app.step(3);
    }
};

TEST_F(ExchangeDialogsTest, ADialogClosedWhileItsInfoIsPendingLeavesItsReplyToNoOtherDialog) {
    // The two ways a waiting dialog can go away: closed by its own button, or replaced by another
    // dialog in the same slot.
    struct Case {
        const char* name;
        std::function<void(UIScene*)> close;
    } cases[] = {
        {"cancel button",
         [](UIScene* hub) { dynamic_cast<AlertDialog*>(hub->getChildByTag(UI_TAG_DIALOG))->cancelPress(nullptr); }},
        {"another dialog in its place", [](UIScene* hub) { hub->showDiamondAlertDialog(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeVipTable(2);
        status({{"jewel", 500}});
        scene->showEnergyDialog(false);
        ASSERT_NE(dialogAs<::EnergyAlertDialog>(), nullptr);
        // The number is read while the energy dialog is open, because its reply is delivered only
        // after the dialog has closed.
        const std::vector<uint32_t> energyAsked = parkedNumbers(MSG_VIP_EXCHANGE_INFO);
        ASSERT_EQ(energyAsked.size(), 1u);
        c.close(scene);
        app.step();
        ASSERT_EQ(dialogAs<::EnergyAlertDialog>(), nullptr);

        scene->showGoldExchangeDialog(false);
        auto* gold = dialogAs<GoldExchangeDialog>();
        ASSERT_NE(gold, nullptr);
        const std::vector<uint32_t> goldAsked = parkedNumbers(MSG_VIP_EXCHANGE_INFO);
        ASSERT_EQ(goldAsked.size(), 1u);

        // The energy's count and price land first; the gold dialog waits on.
        const std::string shownBefore = text(gold, VipExchangeDialog::kUsesTag);
        // This reply carries 2 uses at 30 and the gold reply 1 use at 20, so the labels would show
        // at once if the gold dialog took the wrong one. Both dialogs ask with the same message
        // id; only the sequence number tells them apart.
        replyTo(energyAsked[0], 2, 30);
        EXPECT_EQ(gold->getNetState(), NET_DIALOG_WAITING);
        EXPECT_EQ(text(gold, VipExchangeDialog::kUsesTag), shownBefore);
        replyTo(goldAsked[0], 1, 20);
        EXPECT_EQ(gold->getNetState(), NET_DIALOG_IDLE);
        EXPECT_EQ(text(gold, VipExchangeDialog::kUsesTag), "1/2");
        EXPECT_EQ(text(gold, VipExchangeDialog::kPriceTag), "20");
        EXPECT_EQ(gold->getUses(), 1);
        gold->cancelPress(nullptr);
        app.step();
        // The reply to the closed dialog must have been consumed as well, not merely passed over,
        // or it would stay queued for the next dialog to open.
        EXPECT_EQ(zq_sockets::singleton().receive_count(), 0u) << "nothing is left for a later dialog";
    }
}

TEST_F(ExchangeDialogsTest, TheBackKeyLeavesAPurchaseInFlightOpenSoItsReplyStillPays) {
    // Each row opens one exchange dialog and holds its purchase message, the reply, and a check of
    // the balances that the reply must set.
    struct Case {
        const char* name;
        std::function<void()> open;
        _MsgEnum purchase;
        const char* reply;
        std::function<void()> check;
    };
    PlayerManager* player = PlayerManager::getInstance();
    const Case cases[] = {
        {"energy", [this] { scene->showEnergyDialog(false); }, MSG_EXCHANGE_ENERGY,
         "{\"energy\": 33, \"energytime\": 0, \"jewel\": 470}",
         [player] {
             EXPECT_EQ(player->getPlayerEnergy(), 33);
             EXPECT_EQ(player->getPlayerDiamond(), 470);
         }},
        {"gold", [this] { scene->showGoldExchangeDialog(false); }, MSG_EXCHANGE_GOLD,
         "{\"gold\": 1007, \"jewel\": 480}",
         [player] {
             EXPECT_EQ(player->getPlayerGold(), 1007);
             EXPECT_EQ(player->getPlayerDiamond(), 480);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        status({{"jewel", 500}, {"energy", 3}, {"gold", 7}});
        c.open();
        auto* exchange = dialogAs<VipExchangeDialog>();
        ASSERT_NE(exchange, nullptr);
        info(0, 30);
        // The handler is looked up by its selector name, so one line presses the buy button of
        // either dialog through the base classes, as a layout's menu item would.
        dynamic_cast<AlertDialog*>(exchange)->onResolveMenuItemSelector(exchange, "normalExchangePress")(nullptr);
        ASSERT_EQ(sent(c.purchase).size(), 1u);
        // Reading the sounds also clears them. The press sound is dropped here, so the empty list
        // after the back key speaks for that key alone.
        sounds();

        app.pressKey(engine::KeyCode::KEY_BACK);
        // The same dialog object must still be there to receive the purchase reply; closing it now
        // would leave the balances without the reply's values.
        EXPECT_EQ(dialog(), exchange);
        EXPECT_TRUE(sounds().empty());
        // Cleared just before the reply, so the single redraw counted below comes from the reply.
        opened().clear();
        answer(c.purchase, c.reply);
        c.check();
        EXPECT_EQ(dialog(), nullptr) << "the reply closes it";
        EXPECT_EQ(countOf("nav redrawn"), 1);
    }
}

TEST_F(ExchangeDialogsTest, TheBackKeyWaitsForTheUsesAndPriceAndThenClosesAsBefore) {
    status({{"jewel", 500}});
    scene->showEnergyDialog(false);
    auto* energy = dialogAs<::EnergyAlertDialog>();
    ASSERT_NE(energy, nullptr);
    sounds();
    // Pressed before the info reply has arrived, so the key must do nothing and make no sound.
    app.pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(dialog(), energy);
    EXPECT_TRUE(sounds().empty());
    info(1, 30);
    // The table written by SetUp allows one energy purchase, so one use already reaches the limit;
    // the dialog can still be closed with the back key.
    EXPECT_EQ(text(energy, VipExchangeDialog::kUsesTag), "1/1");

    app.pressKey(engine::KeyCode::KEY_BACK);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{kCancel});
}

TEST_F(ExchangeDialogsTest, UsesAtTheLimitOpenTheLimitAlertOverTheDialogInsteadOfBuying) {
    writeVipTable(2);  // VIP 0 may buy energy twice
    status({{"jewel", 500}});
    scene->showEnergyDialog(false);
    auto* energy = dialogAs<::EnergyAlertDialog>();
    ASSERT_NE(energy, nullptr);
    // Energy asks for its uses with type 0.
    EXPECT_EQ(sent(MSG_VIP_EXCHANGE_INFO), (std::vector<std::string>{"{\"type\":0}"}));
    info(2, 30);
    EXPECT_EQ(text(energy, VipExchangeDialog::kUsesTag), "2/2");
    EXPECT_EQ(text(energy, VipExchangeDialog::kPriceTag), "30");
    EXPECT_EQ(text(energy, ::EnergyAlertDialog::kDiamondTag), "500");
    sounds();

    // Two uses against a limit of two: the press makes its usual sound but sends no purchase, and
    // the alert opens while the energy dialog is parked beneath it.
    energy->normalExchangePress(nullptr);
    EXPECT_TRUE(sent(MSG_EXCHANGE_ENERGY).empty());
    EXPECT_EQ(sounds(), std::vector<std::string>{kOk});
    auto* alert = dialogAs<ExchangeAlertDialog>();
    ASSERT_NE(alert, nullptr);
    // The alert is given the name of the VIP property and the use count, which it needs to compare
    // the uses with the limit again later.
    EXPECT_EQ(alert->getVipPropName(), "EnergyBuyTimes");
    EXPECT_EQ(alert->getUses(), 2);
    EXPECT_EQ(lastTimeline(alert), "arrange_normal");
    EXPECT_EQ(scene->getParkedDialogCount(), 1u);
    alert->cancelPress(nullptr);
    // Cancelling brings back the parked dialog itself, not a newly made one, so its uses and price
    // need no second request.
    EXPECT_EQ(dialog(), energy);
}

TEST_F(ExchangeDialogsTest, ALimitOfNoneOpensTheAlertAtTheFirstPress) {
    writeVipTable(0);
    status({{"jewel", 500}});
    scene->showGoldExchangeDialog(false);
    auto* gold = dialogAs<GoldExchangeDialog>();
    ASSERT_NE(gold, nullptr);
    // Zero uses already meet a limit of zero, so the first press leads to the alert and no
    // purchase is sent.
    info(0, 20);
    EXPECT_EQ(text(gold, VipExchangeDialog::kUsesTag), "0/0");
    gold->normalExchangePress(nullptr);
    EXPECT_TRUE(sent(MSG_EXCHANGE_GOLD).empty());
    EXPECT_EQ(dialogClass(), "ExchangeAlertDialog");
}

TEST_F(ExchangeDialogsTest, TooFewDiamondsLeadToTheStoreAndItsCloseChecksThePriceAgain) {
    // One diamond short of the price of 50, the nearest balance that still counts as lacking.
    status({{"jewel", 49}});
    scene->showGoldExchangeDialog(false);
    auto* gold = dialogAs<GoldExchangeDialog>();
    ASSERT_NE(gold, nullptr);
    info(0, 50);
    EXPECT_EQ(lastTimeline(gold), "arrange_diamond_lack");

    gold->shopPress(nullptr);
    ASSERT_NE(storeOverlay(), nullptr);
    EXPECT_TRUE(gold->isPaused());
    // The balance is raised while the store covers the paused dialog. Closing the store must make
    // the dialog compare again, 100 against 50, and return to its normal state.
    PlayerManager::getInstance()->setDiamond(100);
    opened().clear();
    storeOverlay()->backButtonPressed(nullptr);
    EXPECT_EQ(overlay(), nullptr);
    EXPECT_EQ(lastTimeline(gold), "arrange_normal");
    EXPECT_EQ(countOf("nav redrawn"), 1);
    EXPECT_FALSE(gold->isPaused());
}

TEST_F(ExchangeDialogsTest, TheAmountsFollowTheStoredLevelAndTheConstants) {
    status({}, 9);
    // No info reply is queued in this test: the amounts are filled in on opening and do not wait
    // for uses and price.
    scene->showGoldExchangeDialog(false);
    EXPECT_EQ(text(dialog(), GoldExchangeDialog::kAmountTag), "140");
    scene->showFeatExchangeDialog(false);
    EXPECT_EQ(text(dialog(), FeatExchangeDialog::kAmountTag), "145");
    // The VIP experience is set before the dialog opens, since the amount is read from its label
    // straight afterwards.
    setVipExp(300);
    scene->showSkillPointExchangeDialog(false);
    EXPECT_EQ(text(dialog(), SkillPointExchangeDialog::kAmountTag), "13");
}

TEST_F(ExchangeDialogsTest, AFullEnergyTurnsThePurchaseIntoTheEnergyFullNotice) {
    status({{"jewel", 500}});
    // The argument decides whether the note label is visible: true shows it here, while the plain
    // purchase test passes false and expects it hidden.
    scene->showEnergyDialog(true);
    auto* energy = dialogAs<::EnergyAlertDialog>();
    ASSERT_NE(energy, nullptr);
    EXPECT_TRUE(shown(energy, ::EnergyAlertDialog::kNoteTag));
    info(0, 30);
    energy->normalExchangePress(nullptr);
    EXPECT_EQ(sent(MSG_EXCHANGE_ENERGY).size(), 1u);
    // For an energy purchase error 208 is an expected outcome: it replaces the dialog with a plain
    // alert, raises no fatal error and leaves the 500 diamonds alone.
    answer(MSG_EXCHANGE_ENERGY, "{\"errno\": 208}");
    EXPECT_EQ(fatalErrors(), 0);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(dialog()->getName(), "");
    EXPECT_EQ(dialogClass(), "AlertDialog");
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerDiamond(), 500);
}

TEST_F(ExchangeDialogsTest, AnEnergyPurchaseSetsWhatTheReplyHoldsAndCloses) {
    status({{"jewel", 500}, {"energy", 3}});
    scene->showEnergyDialog(false);
    auto* energy = dialogAs<::EnergyAlertDialog>();
    EXPECT_FALSE(shown(energy, ::EnergyAlertDialog::kNoteTag));
    info(0, 30);
    energy->normalExchangePress(nullptr);
    opened().clear();
    // Drops the sound of the press, so the one confirming sound expected at the end belongs to the
    // reply.
    sounds();
    answer(MSG_EXCHANGE_ENERGY, "{\"energy\": 33, \"energytime\": 0, \"jewel\": 470}");
    PlayerManager* player = PlayerManager::getInstance();
    EXPECT_EQ(player->getPlayerEnergy(), 33);
    EXPECT_EQ(player->getPlayerDiamond(), 470);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(countOf("nav redrawn"), 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{kOk});
}

TEST_F(ExchangeDialogsTest, FeatBoughtOverTheAnimalDetailGoesBackToItWithoutTheQuestRefresh) {
    status({{"jewel", 500}, {"feat", 10}});
    // The quest page must lie under the dialogs, otherwise a count of zero quest refreshes would
    // prove nothing.
    scene->showDailyQuestLayer();
    ASSERT_NE(dynamic_cast<DailyQuestLayer*>(page()), nullptr);
    // The detail layer is put into the dialog slot by hand, in this order: prepare the slot, bind
    // the layer to the scene, then add it under the dialog tag, where the feat dialog will find
    // and park it.
    auto* detail = AnimalDetailLayer::create();
    scene->showDialogPrepare();
    detail->setupWithScene(scene);
    scene->addChild(detail, UIScene::kDialogZ, UI_TAG_DIALOG);

    // With true the dialog remembers that it was opened over another one, and after the purchase
    // it returns there instead of refreshing the quests.
    scene->showFeatExchangeDialog(true);
    auto* feat = dialogAs<FeatExchangeDialog>();
    ASSERT_NE(feat, nullptr);
    EXPECT_TRUE(feat->getFromDialog());
    info(0, 40);
    feat->normalExchangePress(nullptr);
    EXPECT_EQ(sent(MSG_EXCHANGE_FEAT).size(), 1u);
    opened().clear();
    answer(MSG_EXCHANGE_FEAT, "{\"feat\": 1010, \"jewel\": 460}");
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerFeat(), 1010);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerDiamond(), 460);
    // The very same detail layer comes back and is resumed once.
    EXPECT_EQ(dialog(), detail);
    EXPECT_EQ(countOf("detail resumed"), 1);
    EXPECT_EQ(countOf("quests refreshed"), 0);

    // From the top bar: the dialog closes and the quests are refreshed.
    scene->returnFromDialog();
    scene->showFeatExchangeDialog(false);
    feat = dialogAs<FeatExchangeDialog>();
    info(0, 40);
    feat->normalExchangePress(nullptr);
    opened().clear();
    answer(MSG_EXCHANGE_FEAT, "{\"feat\": 2010, \"jewel\": 420}");
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(countOf("quests refreshed"), 1);
    EXPECT_EQ(countOf("nav redrawn"), 1);
}

TEST_F(ExchangeDialogsTest, ABalanceMissingFromTheReplyKeepsItsValue) {
    status({{"jewel", 500}, {"gold", 7}, {"skillpoint", 1}});
    scene->showGoldExchangeDialog(false);
    info(0, 20);
    dialogAs<GoldExchangeDialog>()->normalExchangePress(nullptr);
    // The reply names only the gold, so the diamonds must stay at 500 rather than fall to zero.
    answer(MSG_EXCHANGE_GOLD, "{\"gold\": 1007}");
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerGold(), 1007);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerDiamond(), 500);

    scene->showSkillPointExchangeDialog(false);
    info(0, 20);
    dialogAs<SkillPointExchangeDialog>()->normalExchangePress(nullptr);
    // The reverse case: the diamonds are set to 480 and the absent skill points keep their 1.
    answer(MSG_EXCHANGE_SKILL_POINT, "{\"jewel\": 480}");
    EXPECT_EQ(PlayerManager::getInstance()->getSkillPoint(), 1);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerDiamond(), 480);
}

TEST_F(ExchangeDialogsTest, ALayoutWithoutTheUsesLabelStillBuys) {
    status({{"jewel", 500}});
    scene->showSkillPointExchangeDialog(false);
    auto* points = dialogAs<SkillPointExchangeDialog>();
    ASSERT_NE(points, nullptr);
    // Confirms that this layout really lacks the label; with it present, the rest would not
    // exercise the missing-label path.
    ASSERT_EQ(points->getChildByTag(VipExchangeDialog::kUsesTag), nullptr);
    info(0, 25);
    EXPECT_EQ(text(points, VipExchangeDialog::kPriceTag), "25");
    points->normalExchangePress(nullptr);
    EXPECT_EQ(sent(MSG_EXCHANGE_SKILL_POINT).size(), 1u);
    answer(MSG_EXCHANGE_SKILL_POINT, "{\"jewel\": 475, \"skillpoint\": 10, \"skillcd\": 0}");
    EXPECT_EQ(PlayerManager::getInstance()->getSkillPoint(), 10);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(ExchangeDialogsTest, AnErrorNumberRaisesTheFatalPathOnceAndKeepsTheDialog) {
    status({{"jewel", 500}});
    scene->showGoldExchangeDialog(false);
    info(0, 20);
    auto* gold = dialogAs<GoldExchangeDialog>();
    gold->normalExchangePress(nullptr);
    // Unlike 208 for energy, this number takes the fatal path. It must be raised exactly once,
    // with the dialog left open and the diamonds unspent.
    answer(MSG_EXCHANGE_GOLD, "{\"errno\": 301}");
    EXPECT_EQ(fatalErrors(), 1);
    EXPECT_EQ(dialog(), gold);
    EXPECT_EQ(PlayerManager::getInstance()->getPlayerDiamond(), 500);
}

TEST_F(ExchangeDialogsTest, TheLimitAlertClosesItselfWhenARaisedVipLevelAllowsAnotherUse) {
    writeVipTable(2);
    status({{"jewel", 500}});
    scene->showGoldExchangeDialog(false);
    auto* gold = dialogAs<GoldExchangeDialog>();
    // Two uses at a limit of two, so the press below opens the alert instead of buying.
    info(2, 20);
    gold->normalExchangePress(nullptr);
    auto* alert = dialogAs<ExchangeAlertDialog>();
    ASSERT_NE(alert, nullptr);

    // Back from the privilege pages with the same level: the alert stays.
    alert->privilegePress(nullptr);
    ASSERT_NE(storeOverlay(), nullptr);
    EXPECT_EQ(lastTimeline(storeOverlay()), "arrange_privilege");
    storeOverlay()->backButtonPressed(nullptr);
    EXPECT_EQ(dialog(), alert);

    // This experience raises the limit from 2 to 3. The alert checks again when the store closes,
    // finds 2 below 3 and gives way to the gold dialog.
    setVipExp(100);
    alert->privilegePress(nullptr);
    storeOverlay()->backButtonPressed(nullptr);
    EXPECT_EQ(dialog(), gold);
    // The restored dialog shows the new limit without another info reply; the use count is the one
    // it already had.
    EXPECT_EQ(text(gold, VipExchangeDialog::kUsesTag), "2/3");
    EXPECT_EQ(scene->getParkedDialogCount(), 0u);
}

TEST_F(ExchangeDialogsTest, AtTheLastVipLevelTheLimitAlertOffersNoPrivileges) {
    setVipExp(1600);
    // Opened directly, with no exchange dialog beneath, because only the state chosen from the VIP
    // level matters here.
    scene->showExchangeAlertDialog("ExchangeGoldsTimes", 3);
    EXPECT_EQ(lastTimeline(dialog()), "arrange_vip_max");
}

TEST_F(ExchangeDialogsTest, TheDiamondAlertShowsTheDiamondsAndClosesWithTheStore) {
    status({{"jewel", 12}});
    scene->showDiamondAlertDialog();
    auto* alert = dialogAs<DiamondAlertDialog>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(text(alert, DiamondAlertDialog::kDiamondTag), "12");
    sounds();
    alert->shopPress(nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{kOk});
    ASSERT_NE(storeOverlay(), nullptr);
    storeOverlay()->backButtonPressed(nullptr);
    // Closing the store takes this alert with it, whereas the gold dialog stays open to check its
    // price again.
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(overlay(), nullptr);
}

}  // namespace
