// The rift page and its reset dialog.

#include "Core/Widgets/ClipBar.h"
#include "GameModes/RiftManager.h"
#include "ModesFixture.h"
#include "UIScene/BattleGroup/RiftAnimalItem.h"
#include "UIScene/BattleGroup/RiftLayer.h"
#include "UIScene/BattleGroup/RiftResetConfirmLayer.h"

namespace {

// Tests the rift page, which asks for its record when set up, stores the reply in RiftManager and
// draws stage, opponent, fighters and bars from it. fighter() and riftReply() build the reply, and
// open() takes a page through the whole exchange, so that most tests start from a drawn page. The
// hub only records what it is asked to open, so a button press leaves the page in place.
// RiftResetTest adds the reset dialog on the same base.
class RiftScreensTest : public ModesTest {
protected:
    // A fighter row of the rift reply: desc, leader flag, hit points.
    static engine::Variant fighter(int id, int uniqueID, bool leader, int hp) {
        // Nineteen values: the 17 of an animal's row, then the leader flag at index 17 and the hit
        // points at index 18.
        return engine::Variant(
            engine::VariantList{id, 0, 0, 0, -1, -1, -1, 1, 0, 0, 0, 0, 0, 0, 0, 0, uniqueID, leader ? 1 : 0, hp});
    }
    static engine::VariantMap riftReply(int stage, engine::VariantList fighters, int resets = 2) {
        // User, name and exp are fixed, so tests can expect the name "Bo" and a level worked out
        // from 320 exp.
        return {{"stageid", stage}, {"reset", resets}, {"userid", 42},
                {"nickname", "Bo"}, {"userexp", 320},  {"petlist", fighters}};
    }
    RiftLayer* open(const engine::VariantMap& info) {
        // Returns null if the layout cannot be read as a RiftLayer. Otherwise the page has sent
        // exactly one info request and been answered, and the sounds of opening are dropped.
        auto* page = readScreen<RiftLayer>("Layer_RiftLayer_iphone5.uilx");
        if (!page) return nullptr;
        page->setupWithScene(hub);
        step();
        EXPECT_EQ(sentIds(), (std::vector<uint32_t>{MSG_RIFT_INFO}));
        reply(MSG_RIFT_INFO, info);
        sounds();
        return page;
    }
    static ClipBar* bar(RiftLayer* page, int i) {
        // The bars carry consecutive tags, so index 0 to 3 is the fighter's column. The result is
        // null if the tagged child is not a ClipBar.
        return dynamic_cast<ClipBar*>(page->getChildByTag(RiftLayer::kFirstBarTag + i));
    }
};

TEST_F(RiftScreensTest, AfterTheLastStageThePageShowsOnlySuccessCoinsAndResets) {
    player()->setRiftCoin(77);
    // Stage IDs count from 0 and there are 15 stages, so 15 means that the last one is done. The
    // reply still carries a fighter and a name, to show that the page leaves them out.
    RiftLayer* page = open(riftReply(15, {fighter(1, 10, true, 100)}, 1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(lastTimeline(page), "arrange_success");
    EXPECT_EQ(text(page, 11), "77");
    EXPECT_EQ(text(page, 2), "1");
    // Label 10 is where the opponent's name stands while stages remain.
    EXPECT_EQ(text(page, 10), "");
    EXPECT_TRUE(page->getFighterIcons().empty());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(bar(page, i)->isVisible());
}

TEST_F(RiftScreensTest, FourOfMoreFightersShowAndFewerLeaveTheirBarsHidden) {
    engine::VariantList five;
    // Unique IDs 10 to 14, with the leader in the third row.
    for (int i = 0; i < 5; ++i) five.push_back(fighter(i + 1, 10 + i, i == 2, 100));
    RiftLayer* page = open(riftReply(3, five));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getFighterIcons().size(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(bar(page, i)->isVisible()) << i;
    // Stage ID 3 is the fourth stage, so the label shows one more than the ID.
    EXPECT_EQ(text(page, 3), "4/15");
    EXPECT_EQ(text(page, 10), "Bo");
    // The level is shown one higher than getPlayerLevelByExp returns it.
    EXPECT_EQ(text(page, 1), std::to_string(player()->getPlayerLevelByExp(320) + 1));
    // Takes the first page away before the second one is opened, so that one rift page stands at a
    // time.
    page->removeFromParent();

    RiftLayer* two = open(riftReply(0, {fighter(1, 10, false, 100), fighter(2, 11, true, 50)}));
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->getFighterIcons().size(), 2u);
    EXPECT_TRUE(bar(two, 1)->isVisible());
    EXPECT_FALSE(bar(two, 2)->isVisible());
    EXPECT_FALSE(bar(two, 3)->isVisible());
    // The leader marker stands over the leader's column.
    const int leader = RiftManager::getInstance()->isEnemyAnimalLeaderByIndex(0) ? 0 : 1;
    // The leader's column is asked of the manager and not taken from the row order of the reply,
    // so the check holds whichever order the manager keeps the fighters in.
    EXPECT_FLOAT_EQ(two->getChildByTag(4)->getPositionX(), bar(two, leader)->getPositionX());
}

TEST_F(RiftScreensTest, AFallenFighterShowsDeadWithAnEmptyBar) {
    RiftLayer* page = open(riftReply(2, {fighter(1, 10, true, 0), fighter(2, 11, false, 40)}));
    ASSERT_NE(page, nullptr);
    RiftManager* rift = RiftManager::getInstance();
    // Hit points are read back by index from the manager, so each icon is checked against its own
    // fighter whatever the order.
    for (int i = 0; i < 2; ++i) {
        RiftAnimalItem* icon = page->getFighterIcons()[i];
        const int hp = rift->getEnemyAnimalHpByIndex(i);
        EXPECT_EQ(lastTimeline(icon), hp == 0 ? "arrange_dead" : "arrange_normal") << i;
        ClipBar* shown = bar(page, i);
        // The bar's content sits at its offset plus the rate times its travel.
        const float rate = static_cast<float>(hp) / 100.0f;
        // For 40 hit points the content sits at the offset plus 0.4 of the travel, and for 0
        // exactly at the offset.
        EXPECT_FLOAT_EQ(shown->getContentSp()->getPositionX(),
                        shown->getContentOffsetX() + rate * shown->getMaxContentOffset())
            << i;
    }
}

TEST_F(RiftScreensTest, AnOpponentRowShorterThanNineteenValuesIsNotShown) {
    // Taking the last value off leaves 18, a row without hit points.
    engine::VariantList shortRow = fighter(3, 12, false, 100).asList();
    shortRow.pop_back();
    RiftLayer* page = open(riftReply(1, {fighter(1, 10, true, 100), shortRow, fighter(2, 11, false, 60)}));
    ASSERT_NE(page, nullptr);
    // The short row in the middle is skipped without leaving a hole: the two whole rows fill
    // columns 0 and 1, and the third bar stays hidden.
    EXPECT_EQ(page->getFighterIcons().size(), 2u);
    EXPECT_FALSE(bar(page, 2)->isVisible());
}

TEST_F(RiftScreensTest, TheRiftTutorialStartsOnlyBeforeItsFirstStep) {
    open(riftReply(0, {fighter(1, 10, true, 100)}));
    EXPECT_EQ(tutorial.calls, (std::vector<std::string>{"rift tutorial"}));
    // Emptied so that the second opening is judged on its own calls.
    tutorial.calls.clear();
    // With a step already recorded, the same reply must no longer start the tutorial.
    player()->setRiftTutorialStep(1);
    open(riftReply(0, {fighter(1, 10, true, 100)}));
    EXPECT_TRUE(tutorial.calls.empty());
}

TEST_F(RiftScreensTest, TheButtonsOpenTheResetTheBuilderTheMarketAndTheHub) {
    RiftLayer* page = open(riftReply(0, {fighter(1, 10, true, 100)}));
    page->resetButtonPress(nullptr);
    page->goButtonPress(nullptr);
    page->awardPress(nullptr);
    page->closePress(nullptr);
    // The calls stand in the order of the presses. Closing is the one press that plays the cancel
    // sound.
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"rift reset", "rift builder", "rift market", "battle hub"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk, kOk, kOk, kCancel}));
}

TEST_F(RiftScreensTest, AnErrnoRiftReplyGoesToTheFatalPathAndDrawsNothing) {
    RiftLayer* page = open({{"errno", 7}});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(fatalErrors(), 1);
    EXPECT_TRUE(page->getFighterIcons().empty());
    // The state stays at received. A good reply brings the page back to idle, as the test of the
    // stale record shows.
    EXPECT_EQ(page->getNetState(), NET_LAYER_RECEIVED);
}

TEST_F(RiftScreensTest, APageLeftWhileItsRecordIsPendingLeavesTheStaleRecordToNoLaterPage) {
    // The sequence numbers of the parked rift requests, oldest first.
    auto asked = [this] {
        // Reading the parked messages also removes them, so a second call returns just the
        // requests sent since the first. Parked messages with other IDs are dropped on the way.
        std::vector<uint32_t> numbers;
        message parked;
        while (transport().get_msg_of_send_error(parked))
            if (parked.get_id() == MSG_RIFT_INFO) numbers.push_back(parked.get_seqno());
        return numbers;
    };
    auto answer = [this](uint32_t seqno, const engine::VariantMap& body) {
        // Builds the reply by hand, because reply() takes no sequence number and this test must
        // choose which request it answers.
        message frame;
        frame.client_encode(NetManager::mapToRequestText(body), MSG_RIFT_INFO);
        // Set after the encoding, so that the frame carries the number of the request being
        // answered.
        frame.set_seqno(seqno);
        transport().add_msg_of_receive(frame, MSG_RESULT_RECEIVED);
        step(2);
    };
    auto* left = readScreen<RiftLayer>("Layer_RiftLayer_iphone5.uilx");
    ASSERT_NE(left, nullptr);
    // open() is no use here, since it would answer the request at once.
    left->setupWithScene(hub);
    step();
    const std::vector<uint32_t> before = asked();
    ASSERT_EQ(before.size(), 1u);
    // A top-bar tab replaces the page before its record comes.
    left->removeFromParent();
    step();

    auto* page = readScreen<RiftLayer>("Layer_RiftLayer_iphone5.uilx");
    ASSERT_NE(page, nullptr);
    page->setupWithScene(hub);
    step();
    const std::vector<uint32_t> after = asked();
    ASSERT_EQ(after.size(), 1u);

    // Answers the request of the page that is gone. Stage, name and number of fighters all differ
    // from the later reply, so a mix-up would show.
    answer(before[0], {{"stageid", 2},
                       {"reset", 2},
                       {"userid", 41},
                       {"nickname", "Stale"},
                       {"userexp", 100},
                       {"petlist", engine::VariantList{fighter(1, 10, true, 100), fighter(2, 11, false, 80)}}});
    // The stale record neither ends the new page's wait nor reaches the manager.
    EXPECT_EQ(page->getNetState(), NET_LAYER_WAITING);
    EXPECT_TRUE(page->getFighterIcons().empty());
    EXPECT_NE(RiftManager::getInstance()->getEnemyName(), "Stale");
    EXPECT_EQ(transport().receive_count(), 0u) << "dropped, not kept for a later page";

    // The reply that carries the page's own number is taken: the wait ends and its single fighter
    // is drawn.
    answer(after[0], riftReply(3, {fighter(1, 10, true, 60)}));
    EXPECT_EQ(page->getNetState(), NET_LAYER_IDLE);
    EXPECT_EQ(RiftManager::getInstance()->getEnemyName(), "Bo");
    EXPECT_EQ(RiftManager::getInstance()->getCurrentStageID(), 3);
    EXPECT_EQ(page->getFighterIcons().size(), 1u);
}

// Adds the reset dialog to the rift fixture. The dialog's state depends on the resets left in
// RiftManager, and its answers are seen in the hub's calls.
class RiftResetTest : public RiftScreensTest {
protected:
    RiftResetConfirmLayer* openDialog(int resets) {
        // The count must be set before setupWithScene, as the dialog picks its timeline from it.
        RiftManager::getInstance()->setLeftResetCount(resets);
        auto* dialog = readScreen<RiftResetConfirmLayer>("Dialog_RiftResetConfirm_iphone5.uilx");
        if (dialog) dialog->setupWithScene(hub);
        step();
        return dialog;
    }
};

TEST_F(RiftResetTest, WithNoResetLeftTheDialogIsEmptyAndOkOnlyCloses) {
    RiftResetConfirmLayer* dialog = openDialog(0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(lastTimeline(dialog), "arrange_empty");
    // Without a reset to spend, ok sends nothing and acts as a close, though with the ok sound.
    dialog->okPress(nullptr);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"return"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk}));
}

TEST_F(RiftResetTest, AResetPutsOwnAnimalsBackToFullAndOpensAFreshRiftPage) {
    RiftManager* rift = RiftManager::getInstance();
    // One hurt and one fallen animal, so both kinds must come back to 100.
    rift->loadTeamRiftInfo({{"list", engine::VariantList{engine::VariantList{501, 30}, engine::VariantList{502, 0}}}});
    RiftResetConfirmLayer* dialog = openDialog(1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(lastTimeline(dialog), "arrange_normal");
    dialog->okPress(nullptr);
    EXPECT_TRUE(sounds().empty()) << "no sound at the press";
    EXPECT_EQ(sentIds(), (std::vector<uint32_t>{MSG_RIFT_RESET}));
    // The first request is still unanswered, so this press is ignored.
    dialog->okPress(nullptr);
    EXPECT_TRUE(sent().empty()) << "one reset at a time";
    // An empty reply counts as success. Only now are the hit points filled, the sound played and
    // the rift page opened in place of a plain return.
    reply(MSG_RIFT_RESET, {});
    EXPECT_EQ(rift->getPlayerAnimalHpByUniqueID(501), 100);
    EXPECT_EQ(rift->getPlayerAnimalHpByUniqueID(502), 100);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"rift"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kOk}));
}

TEST_F(RiftResetTest, CancelCloses) {
    RiftResetConfirmLayer* dialog = openDialog(1);
    dialog->cancelPress(nullptr);
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"return"}));
    EXPECT_EQ(sounds(), (std::vector<std::string>{kCancel}));
}

}  // namespace
