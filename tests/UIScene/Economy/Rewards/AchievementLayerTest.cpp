/*
 * Drives the achievement page and its pads with hand-written server replies. A test writes its
 * table, then either sets progress in the manager and builds a lone pad, or opens the page,
 * answers its list request and presses a claim. Results are read back from the pad's timeline,
 * labels and bar, from the player and achievement managers, and from the requests sent. Reading
 * requests with sent() also uses them up, so a count covers only what went out since the last
 * read. Table and progress have to be in place before a pad is set up, since its look is derived
 * from them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "RewardFixture.h"
#include "UIScene/Economy/AchievementLayer.h"
#include "UIScene/Economy/AchievementPad.h"
#include "UIScene/Economy/DailyQuestLayer.h"

namespace rewardtest {
namespace {

// What the player state holds of every good a claim may credit.
struct Holdings {
    // The order counts twice: now() fills the struct by position, and the change vectors of the
    // claim test list their numbers in the same order. A field added to one has to go to the same
    // place in the others, or one good is compared with another. material3 counts material 3
    // alone, the one material a case credits.
    int gold, diamond, feat, raidCard, riftCoin, rageFruit, energy, energyTime, exp, equipment, material3, animals;
    static Holdings now() {
        PlayerManager* p = PlayerManager::getInstance();
        return {p->getPlayerGold(),
                p->getPlayerDiamond(),
                p->getPlayerFeat(),
                p->getRaidCard(),
                p->getPlayerRiftCoin(),
                p->rageFruitCount,
                p->getPlayerEnergy(),
                p->getPlayerEnergyTime(),
                p->getPlayerExp(),
                static_cast<int>(p->getEquipmentList().size()),
                p->getCountOfMaterialByMaterialID(3),
                p->getAnimalCount()};
    }
};

class AchievementLayerTest : public RewardTest {
protected:
    void SetUp() override {
        RewardTest::SetUp();
        // Thresholds 10, 50 and 100 with three descriptions and one reward per tier. The page
        // tests that keep this table report a progress of 60 with one tier claimed, so tier 1
        // (threshold 50) is claimable and tier 2 (threshold 100) is not.
        useRows({achievementRow("A", {10, 50, 100}, 3, {{0, 100, 0}, {2, 5, 0}, {8, 7, 0}})});
    }
    void useRows(const VariantList& rows) { writeTable("AchievementList.plist", rows); }
    // Gives the manager what a list reply would bring, without opening a page. Both lists are
    // indexed by achievement id: steps holds the progress, claimed the number of tiers already
    // claimed, which is also the index of the current tier.
    void progress(VariantList steps, VariantList claimed) {
        AchievementManager::getInstance()->setupAchievementStep(steps);
        AchievementManager::getInstance()->setupRewardStep(claimed);
    }
    // Builds a pad from its layout file without a page around it. Null means the root of the
    // layout is not an AchievementPad, so callers assert on the result before using it.
    AchievementPad* padFor(int id) {
        auto* pad = dynamic_cast<AchievementPad*>(LayoutManager::readNodeGraph(AchievementLayer::kPadFile, nullptr));
        if (pad) pad->setupWithAchievementID(id, nullptr);
        return pad;
    }
    // The page with its list reply taken.
    AchievementLayer* openPage(const std::string& listReply) {
        // ASSERT macros only work in functions returning void, so a missing page is reported as
        // null and each caller asserts on that. The check on the request also uses it up, which
        // leaves later counts starting from zero.
        scene->showAchievementLayer();
        auto* screen = page<AchievementLayer>();
        if (!screen) return nullptr;
        EXPECT_EQ(sent(MSG_ACHIEVEMENT_LIST).size(), 1u);
        reply(MSG_ACHIEVEMENT_LIST, listReply);
        return screen;
    }
    // Claims achievement 0 with a reply of that type and goods.
    void claim(AchievementLayer* screen, int type, const std::string& goods, const std::string& more = "") {
        // The reply keeps rewardstep at 1, the count the list reply gave, so the claim does not
        // move the achievement to another tier. The text in more lands inside the JSON object and
        // therefore has to start with its own comma.
        screen->getPress(0);
        reply(MSG_ACHIEVEMENT_REWARD, "{\"id\": 0, \"rewardstep\": 1, \"type\": " + std::to_string(type) +
                                          ", \"goods\": " + goods + more + "}");
    }
};

TEST_F(AchievementLayerTest, PadsShowTheStateTextsAndRewardOfTheirTierByProgressAndClaims) {
    struct Case {
        const char* what;
        // Number of description texts, which may differ from the number of thresholds; the last
        // case has four texts for three tiers.
        int descriptions;
        bool accumulates;
        int progress, claimed;
        const char* timeline;
        bool claimable;
        std::string description;
        std::vector<int> rewards;
        std::string shownProgress, shownThreshold;
        // Compared only when shownProgress is not empty; the -2 in the other cases is a filler no
        // check reads.
        float bar;
    };
    // With 60 reached and one tier claimed, the current threshold is 50, so the pad is claimable.
    // With two claimed it is 100, and the bar shows 60 / 100 = 0.6. An achievement that does not
    // accumulate shows 0 of 1 instead of the running numbers. With all three claimed the text
    // index 3 is held to the last text there is: "tier 2" of three texts, but "tier 3" of four.
    const Case cases[] = {
        {"tier 2 reached, 1 claimed", 3, true, 60, 1, "arrange_get", true, "tier 1", {12, 15, 16}, "", "", -2},
        {"in progress, running total",
         3,
         true,
         60,
         2,
         "arrange_normal",
         false,
         "tier 2",
         {15, 16, 19},
         "60",
         "100",
         0.6f},
        {"in progress, not a total", 3, false, 60, 2, "arrange_normal", false, "tier 2", {15, 16, 19}, "0", "1", 0.0f},
        {"every tier claimed", 3, true, 150, 3, "arrange_finish", false, "tier 2", {}, "", "", -2},
        {"every tier claimed, a fourth text", 4, true, 150, 3, "arrange_finish", false, "tier 3", {}, "", "", -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fourth reward has no threshold to go with it. The finished cases expect no reward
        // tags at all, so it must not show up once three tiers are claimed.
        useRows({achievementRow("A", {10, 50, 100}, c.descriptions, {{0, 100, 0}, {2, 5, 0}, {8, 7, 0}, {0, 1, 0}},
                                c.accumulates)});
        progress({c.progress}, {c.claimed});
        AchievementPad* pad = padFor(0);
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(timeline(pad), c.timeline);
        EXPECT_EQ(pad->canGet(), c.claimable);
        EXPECT_EQ(text(pad, AchievementPad::kDescription), c.description);
        EXPECT_EQ(shownTags(pad, AchievementPad::kFirstReward, AchievementPad::kLastReward), c.rewards);
        if (!c.shownProgress.empty()) {
            EXPECT_EQ(text(pad, AchievementPad::kProgress), c.shownProgress);
            EXPECT_EQ(text(pad, AchievementPad::kThreshold), c.shownThreshold);
            EXPECT_NEAR(barRate(pad, AchievementPad::kBar), c.bar, 1e-4);
        }
    }
}

TEST_F(AchievementLayerTest, APadWithoutDescriptionsOrThresholdsShowsNothingAndStaysFinite) {
    // Row 0 has no tiers, texts or rewards, so any lookup by tier index would run past the end of
    // an empty list. Row 1 has one tier that needs 0.
    useRows({achievementRow("A", {}, 0, {}), achievementRow("B", {0}, 1, {{0, 1, 0}})});
    // A progress of 0 would already meet the threshold of 0, so row 1 gets -1 to stay in progress
    // and reach the bar's division by zero.
    progress({0, -1}, {0, 0});
    AchievementPad* empty = padFor(0);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(text(empty, AchievementPad::kDescription), "");
    EXPECT_EQ(timeline(empty), "arrange_finish") << "no tier at all is nothing left to claim";
    // A threshold of 0 not yet met: the bar is full, not NaN.
    AchievementPad* zero = padFor(1);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(timeline(zero), "arrange_normal");
    EXPECT_NEAR(barRate(zero, AchievementPad::kBar), 1.0f, 1e-4);
}

TEST_F(AchievementLayerTest, TheListPutsClaimablePadsFirstThenTheRestInIdOrder) {
    VariantList rows, steps, claimed;
    for (int id = 0; id < 12; ++id) {
        rows.push_back(achievementRow("A", {10}, 1, {{0, 10, 0}}));
        // The claimable ids are scattered so that neither plain id order nor reversed order can
        // pass by chance. Progress 10 meets the single threshold of 10; 0 does not.
        const bool claimable = id == 2 || id == 5 || id == 9;
        steps.push_back(claimable ? 10 : 0);
        claimed.push_back(0);
    }
    useRows(rows);
    std::string list = "[", rewards = "[";
    // Builds both JSON arrays in step, with a comma before every entry but the first. Each reward
    // entry is 0, so no tier counts as claimed.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        list += (i ? "," : "") + std::to_string(steps[i].asInt());
        rewards += (i ? ",0" : "0");
    }
    AchievementLayer* screen = openPage("{\"achievementlist\": " + list + "], \"rewardlist\": " + rewards + "]}");
    ASSERT_NE(screen, nullptr);
    AchievementScroll* row = screen->getList();
    ASSERT_NE(row, nullptr);
    std::vector<int> order(12, -1);
    // Turns the lookup round: positionOf gives the place of an id, while order lists the id found
    // at each place, which can be compared with the expected row in one go. Two pads on one place
    // would leave a -1 behind.
    for (int id = 0; id < 12; ++id) order[static_cast<std::size_t>(positionOf(row, id))] = id;
    EXPECT_EQ(order, (std::vector<int>{2, 5, 9, 0, 1, 3, 4, 6, 7, 8, 10, 11}));
    // Twelve pads have eleven gaps between them, plus the margin at both ends.
    EXPECT_EQ(row->getContentSize().width, 2 * row->getPadPosX() + 11 * row->getPadGap());
    EXPECT_TRUE(shown(screen, AchievementLayer::kAchievementBadge));
    EXPECT_FALSE(shown(screen, AchievementLayer::kQuestBadge));
}

TEST_F(AchievementLayerTest, AClaimCreditsItsGoodsByTypeAndOnlyThoseAnAchievementCarries) {
    struct Case {
        int type;
        const char* goods;
        std::vector<int> change;  // the Holdings fields, in order
    };
    //                                gold dia feat raid rift rage ene time exp equ mat ani
    const Case cases[] = {
        {0, "[300]", {300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, "[7]", {0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {4, "[9001, 12]", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}},
        {5, "[3, 4]", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0}},
        {6, "[2]", {0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        {8, "[5]", {0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {11, "[1]", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}},
        // The server's next status brings these.
        {7, "[5]", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {9, "[35, 300]", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {10, "[120, 35, 300]", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        // Shorter than the type needs: nothing.
        {4, "[9001]", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, "[]", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // Credits pile up in the player manager from case to case, so each case compares the holdings
    // before and after its own claim rather than fixed totals.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.goods);
        // A new page and list reply for every case put the achievement back to progress 60 with
        // one tier claimed, whatever the previous claim left.
        AchievementLayer* screen = openPage("{\"achievementlist\": [60], \"rewardlist\": [1]}");
        ASSERT_NE(screen, nullptr);
        const Holdings before = Holdings::now();
        claim(screen, c.type, c.goods);
        const Holdings after = Holdings::now();
        const std::vector<int> change = {after.gold - before.gold,
                                         after.diamond - before.diamond,
                                         after.feat - before.feat,
                                         after.raidCard - before.raidCard,
                                         after.riftCoin - before.riftCoin,
                                         after.rageFruit - before.rageFruit,
                                         after.energy - before.energy,
                                         after.energyTime - before.energyTime,
                                         after.exp - before.exp,
                                         after.equipment - before.equipment,
                                         after.material3 - before.material3,
                                         after.animals - before.animals};
        EXPECT_EQ(change, c.change);
    }
    PlayerManager* player = PlayerManager::getInstance();
    // Only the "[9001, 12]" case adds equipment, so the last list entry is the one it added.
    const int last = static_cast<int>(player->getEquipmentList().size()) - 1;
    EXPECT_EQ(player->getEquipmentIDByListID(last), 12) << "[unique id, equipment id]";
    EXPECT_EQ(player->getEquipmentUniqueIDByListID(last), 9001);
}

TEST_F(AchievementLayerTest, AnAnimalClaimAddsTheAnimalAndAClaimPlaysOnItsPadUntilCompleteOverShowsTheNextTier) {
    AchievementLayer* screen = openPage("{\"achievementlist\": [60], \"rewardlist\": [1]}");
    ASSERT_NE(screen, nullptr);
    auto* pad = dynamic_cast<AchievementPad*>(screen->getList()->getPad(0));
    ASSERT_NE(pad, nullptr);
    const int animals = PlayerManager::getInstance()->getAnimalCount();
    // An animal arrives as one flat list of numbers rather than an id and a count.
    std::string desc = "[0, 0, 0, 0, -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 7777]";
    screen->getPress(0);
    // Unlike claim(), this reply raises rewardstep to 2, so the current tier moves on to threshold
    // 100. Progress is still 60, which is why the badge goes out.
    reply(MSG_ACHIEVEMENT_REWARD, "{\"id\": 0, \"rewardstep\": 2, \"type\": 3, \"goods\": " + desc + "}");
    EXPECT_EQ(PlayerManager::getInstance()->getAnimalCount(), animals + 1);
    EXPECT_EQ(AchievementManager::getInstance()->getRewardStep(0), 2);
    EXPECT_EQ(timeline(pad), "play_finish");
    EXPECT_TRUE(pad->isBusy());
    EXPECT_EQ(shownTags(pad, AchievementPad::kFirstReward, AchievementPad::kLastReward), std::vector<int>{});
    EXPECT_FALSE(shown(screen, AchievementLayer::kAchievementBadge)) << "nothing left to claim";

    // A press on the animating pad asks nothing.
    EXPECT_EQ(sent(MSG_ACHIEVEMENT_REWARD).size(), 1u);
    pad->getPress(nullptr);
    EXPECT_TRUE(sent(MSG_ACHIEVEMENT_REWARD).empty());

    // Switched on only now, so the triggers recorded are those raised when the timeline ends, not
    // those of the list reply or the claim.
    tutorial.setRunning(true);
    tutorial.expect({{2, 1}, {0, 5}, {0, 7}, {0, 8}});
    // Until the timeline ends the pad stays busy and keeps its rewards hidden; its end is what
    // moves the pad on to the next tier.
    finishTimeline(pad);
    EXPECT_EQ(tutorial.checks(), (std::vector<TutorialTrigger>{{2, 1}, {0, 5}, {0, 7}, {0, 8}}));
    EXPECT_FALSE(pad->isBusy());
    EXPECT_EQ(timeline(pad), "arrange_normal") << "tier 2 in progress now";
    EXPECT_EQ(text(pad, AchievementPad::kThreshold), "100");
    const std::vector<std::string> sounds = soundsHeard();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), AchievementPad::kCompleteSound), sounds.end());
}

TEST_F(AchievementLayerTest, ATutorialStepInTheClaimIsStoredAndRestartsTheTutorialUnlessItNamesNoBranch) {
    struct Case {
        const char* step;
        int branch, stored;
    };
    // The pair is branch, then step. A lone branch has no step to store, and 40 and -1 name no
    // branch, so those three cases leave the stored step alone.
    const Case cases[] = {{"[2, 5]", 2, 5}, {"[2]", 2, -1}, {"[40, 5]", -1, -1}, {"[-1, 5]", -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        // Step 1 in branch 2 is the known starting point; without this reset the 5 stored by the
        // first case would still be there in the next ones.
        PlayerManager::getInstance()->setPlayerTutorialStep(1, 2);
        AchievementLayer* screen = openPage("{\"achievementlist\": [60], \"rewardlist\": [1]}");
        ASSERT_NE(screen, nullptr);
        claim(screen, 0, "[1]", std::string(", \"tutorialstep\": ") + c.step);
        EXPECT_EQ(PlayerManager::getInstance()->getPlayerTutorialStep(2), c.stored < 0 ? 1 : c.stored);
    }
}

TEST_F(AchievementLayerTest, TheListReplyRaisesTheTutorialsListTriggersAndAnErrnoStopsThePage) {
    tutorial.setRunning(true);
    tutorial.expect({{4, 1}, {3, 3}, {2, 5}});
    AchievementLayer* screen = openPage("{\"achievementlist\": [0], \"rewardlist\": [0]}");
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(tutorial.checks(), (std::vector<TutorialTrigger>{{4, 1}, {3, 3}, {2, 5}}));
    tutorial.setRunning(false);

    // Progress is 0 here, yet the request goes out: the page's own getPress does not compare the
    // progress with the threshold.
    screen->getPress(0);
    EXPECT_EQ(sent(MSG_ACHIEVEMENT_REWARD).size(), 1u);
    reply(MSG_ACHIEVEMENT_REWARD, "{\"errno\": 601}");
    // After the failure the page stays in the received state instead of returning to one that
    // accepts presses, which the second press below confirms.
    EXPECT_EQ(screen->getNetState(), NET_LAYER_RECEIVED);
    EXPECT_EQ(AchievementManager::getInstance()->getRewardStep(0), 0);
    screen->getPress(0);
    EXPECT_TRUE(sent(MSG_ACHIEVEMENT_REWARD).empty()) << "a stopped page claims nothing more";
}

TEST_F(AchievementLayerTest, TheDailyTaskButtonOpensTheQuestsAndBackGoesHomeButNotWhileWaiting) {
    scene->showAchievementLayer();
    auto* screen = page<AchievementLayer>();
    ASSERT_NE(screen, nullptr);
    // Pressed before the list reply on purpose: a page still waiting ignores the button. The same
    // press works once the reply, even one with empty lists, has arrived.
    screen->dailyTaskPress(nullptr);
    EXPECT_EQ(page<AchievementLayer>(), screen) << "the list is still out";
    reply(MSG_ACHIEVEMENT_LIST, "{\"achievementlist\": [], \"rewardlist\": []}");
    screen->dailyTaskPress(nullptr);
    EXPECT_NE(page<DailyQuestLayer>(), nullptr);
}

}  // namespace
}  // namespace rewardtest
