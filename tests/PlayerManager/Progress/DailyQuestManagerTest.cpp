/*
 * Checks the daily quests from the battle counters to the banner. Battles add to counters, and the
 * upload pairs each listed battle quest with the counter its table row names. A completion marks
 * the quest in the list and queues its id, which a check once per second hands to the presenter.
 * List entries are three numbers, the id first and the state last: 0 is open, 1 completed with the
 * reward waiting, 2 reward taken. The badge depends on the list alone, not on the queue.
 */
#include <gtest/gtest.h>

#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/QuestIndicatorLayer.h"
#include "ProgressFixture.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

namespace {

// counter is the index of the battle counter the quest is measured by. The text keys are built
// from the id, so quest 8 uses QUEST_T_8 and QUEST_D_8.
VariantMap questRow(int questID, int type, int counter) {
    return VariantMap{{"QuestID", questID},
                      {"QuestType", type},
                      {"QuestRequireType", counter},
                      {"QuestTitle", "QUEST_T_" + std::to_string(questID)},
                      {"QuestDes", "QUEST_D_" + std::to_string(questID)}};
}

// Gives each test a manager over five rows. Quest 5 is the one row of type 2, which has no upload,
// and quest 9 names counter 31, just past the last one.
class DailyQuestTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        // Rows deliberately out of id order: rows are found by "QuestID".
        writeTable(DailyQuestManager::kQuestTable, VariantList{questRow(5, 2, 0), questRow(3, 1, 0), questRow(4, 1, 0),
                                                               questRow(8, 1, 22), questRow(9, 1, 31)});
        _manager = adopt(new DailyQuestManager());
    }

    // Serves as the presenter in the queue test; the id is noted when the banner is filled, so
    // _shown gives the order in which banners were set up.
    bool presentOnScene(int questID) {
        return showBanner<QuestIndicatorLayer>("System_QuestIndicator_iphone4.uilx", QuestIndicatorLayer::kTag,
                                               QuestIndicatorLayer::kZOrder, [&](QuestIndicatorLayer* banner) {
                                                   _shown.push_back(questID);
                                                   banner->setupWithQuestID(questID);
                                               });
    }

    engine::RefPtr<DailyQuestManager> _manager;
    std::vector<int> _shown;
};

TEST_F(DailyQuestTest, CountersStartAtZeroAddUpAndResetToZero) {
    for (int i = 0; i < DailyQuestManager::kBattleCounterCount; ++i) EXPECT_EQ(_manager->getBattleData(i), 0) << i;
    _manager->addBattleData(22, 7);
    // The second call must add and not replace, hence 14. Counter 30 is the last one of the table.
    _manager->addBattleData(22, 7);
    _manager->addBattleData(30, 1);
    EXPECT_EQ(_manager->getBattleData(22), 14);
    EXPECT_EQ(_manager->getBattleData(30), 1);
    _manager->resetQuestBattleData();
    EXPECT_EQ(_manager->getBattleData(22), 0);
    EXPECT_EQ(_manager->getBattleData(30), 0);
}

TEST_F(DailyQuestTest, CounterOutsideTheTableIsAFailedAssertionAndChangesNothing) {
    // 31 is the first index past the end. Each of the two calls logs one failed assertion, and
    // reading such an index gives 0 instead of a neighbouring value.
    _manager->addBattleData(31, 5);
    _manager->addBattleData(-1, 5);
    EXPECT_EQ(_app.log().count("function:addBattleData"), 2u);
    EXPECT_EQ(_manager->getBattleData(31), 0);
    EXPECT_EQ(_manager->getBattleData(-1), 0);
}

// quests holds list entries as they are set up, expected the pairs of counter index and counter
// value.
struct UploadCase {
    const char* name;
    VariantList quests;
    VariantList expected;
};

TEST_F(DailyQuestTest, UploadListsTheCounterOfEveryBattleQuestInListOrder) {
    // Two different values, so that a pair shows which counter it was read from.
    _manager->addBattleData(0, 4);
    _manager->addBattleData(22, 9);
    // Quest 8 leads to its row, the row to counter 22 and that to the pair {22, 9}. Quests 3 and 4
    // share counter 0 and each get their own pair, as pairs are made per quest and not per
    // counter.
    const UploadCase cases[] = {
        {"only battle quests upload", {VariantList{3, 0, 0}, VariantList{5, 2, 0}}, {VariantList{0, 4}}},
        {"two quests of one counter upload it twice",
         {VariantList{3, 0, 0}, VariantList{4, 1, 0}},
         {VariantList{0, 4}, VariantList{0, 4}}},
        {"list order is kept", {VariantList{8, 0, 0}, VariantList{3, 0, 0}}, {VariantList{22, 9}, VariantList{0, 4}}},
        {"ids without a row are skipped", {VariantList{1, 0, 0}, VariantList{3, 0, 0}}, {VariantList{0, 4}}},
        {"counters outside the table are skipped", {VariantList{9, 0, 0}}, {}},
        {"no quests, no pairs", {}, {}},
    };
    for (const UploadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole list, so no quest of an earlier case reaches the next one; the
        // counters keep their values.
        _manager->setupQuestInfoList(c.quests);
        EXPECT_EQ(Variant(_manager->getQuestBattleUploadData()), Variant(c.expected));
    }
}

TEST_F(DailyQuestTest, CompletionMarksTheQuestOnceAndQueuesItsBanner) {
    // Neither state is 1, so there is no badge, whatever the number in the middle is.
    _manager->setupQuestInfoList({VariantList{3, 2, 0}, VariantList{5, 0, 0}});
    EXPECT_FALSE(_manager->hasNewQuest());

    // Only the last number changes; the 2 in the middle has to survive the marking.
    _manager->appendQuestNotify(3);
    EXPECT_EQ(_manager->getQuestInfo(3), (VariantList{3, 2, 1}));
    EXPECT_TRUE(_manager->hasNewQuest());

    // Quest 7 is not in the list: completing it adds an entry with 0 in the middle. The second
    // completion must find that entry, otherwise one removal would leave a copy behind.
    _manager->appendQuestNotify(7);
    EXPECT_EQ(_manager->getQuestInfo(7), (VariantList{7, 0, 1}));
    _manager->appendQuestNotify(7);
    _manager->removeQuest(7);
    EXPECT_TRUE(_manager->getQuestInfo(7).empty()) << "a repeated completion must not list the quest twice";

    // The queue, unlike the list, keeps repeated ids, and removing quest 7 did not take its
    // banners out.
    EXPECT_EQ(_manager->getNotifyQueue(), (VariantList{3, 7, 7}));
}

TEST_F(DailyQuestTest, TakenRewardClearsTheBadgeOnlyWhenNoOtherQuestWaits) {
    _manager->setupQuestInfoList({VariantList{3, 5, 1}, VariantList{5, 1, 1}});
    // The state goes from 1 to 2. Quest 5 is still at 1, so the badge stays until its reward is
    // taken too.
    _manager->finishQuest(3);
    EXPECT_EQ(_manager->getQuestInfo(3), (VariantList{3, 5, 2}));
    EXPECT_TRUE(_manager->hasNewQuest());
    _manager->finishQuest(5);
    EXPECT_FALSE(_manager->hasNewQuest());
    _manager->finishQuest(42);  // unknown: nothing
    EXPECT_TRUE(_manager->getQuestInfo(42).empty());
}

TEST_F(DailyQuestTest, ExpiredQuestRemovesOneEntryAndUnknownIdsChangeNothing) {
    // Id 3 is listed twice, and the middle number tells the copies apart: after one removal the
    // copy with 1 is left, so the first match was taken.
    _manager->setupQuestInfoList({VariantList{3, 0, 0}, VariantList{5, 0, 0}, VariantList{3, 1, 0}});
    _manager->removeQuest(3);
    EXPECT_EQ(_manager->getQuestInfo(3), (VariantList{3, 1, 0}));
    _manager->removeQuest(11);
    EXPECT_EQ(_manager->getQuestInfo(5), (VariantList{5, 0, 0}));
    _manager->removeQuest(3);
    _manager->removeQuest(5);
    EXPECT_TRUE(_manager->getQuestInfo(3).empty());
    EXPECT_FALSE(_manager->hasNewQuest());
}

TEST_F(DailyQuestTest, MalformedServerEntriesAreDroppedWhenTheListIsSetUp) {
    // An entry with two numbers and one that is no list at all are dropped, while the complete
    // entry behind them is kept and raises the badge.
    _manager->setupQuestInfoList({VariantList{3, 0}, Variant(4), VariantList{5, 0, 1}});
    EXPECT_TRUE(_manager->getQuestInfo(3).empty());
    EXPECT_TRUE(_manager->hasNewQuest());
    // Marking a quest must not write into a short entry.
    _manager->appendQuestNotify(3);
    // With the short entry gone, quest 3 counts as unlisted and gets a new entry with all three
    // numbers.
    EXPECT_EQ(_manager->getQuestInfo(3), (VariantList{3, 0, 1}));
}

TEST_F(DailyQuestTest, QuestDescriptionIsFoundByQuestID) {
    // The table has only five rows, so 8 cannot be a position. Id 0 checks the reverse: a lookup
    // by position would return the first row, but no quest has that id.
    EXPECT_EQ(engine::lookup(_manager->getQuestDesc(8), "QuestRequireType").asInt(), 22);
    EXPECT_TRUE(_manager->getQuestDesc(0).empty());
}

TEST_F(DailyQuestTest, QueuedBannerWaitsUntilTheShownOneHasRemovedItself) {
    _manager->setIndicatorPresenter([this](int questID) { return presentOnScene(questID); });
    // A check with nothing queued must not reach the presenter.
    _app.stepSeconds(1);
    EXPECT_TRUE(_shown.empty());

    _manager->appendQuestNotify(3);
    _manager->appendQuestNotify(8);
    // This is the check at 2 s. One entry is taken per check, so quest 8 stays in the queue.
    _app.stepSeconds(1);
    ASSERT_EQ(_shown, (std::vector<int>{3}));
    _app.stepSeconds(3);  // the first banner plays for 3 s
    EXPECT_EQ(_shown.size(), 1u);
    // At 5.5 s the first banner is gone, but the next check is not due before 6 s. The second
    // banner therefore comes half a second later, not at the moment of removal.
    _app.stepSeconds(0.5);
    EXPECT_EQ(_scene->getChildByTag(QuestIndicatorLayer::kTag), nullptr);
    EXPECT_EQ(_shown.size(), 1u);
    _app.stepSeconds(0.5);
    EXPECT_EQ(_shown, (std::vector<int>{3, 8}));
    EXPECT_TRUE(_manager->getNotifyQueue().empty());
}

// Runs the same test once per layout file; the parameter is the device part of the file name.
class QuestBannerLayout : public DailyQuestTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(QuestBannerLayout, ShowsTheTitleAndDescriptionOfTheQuestsRow) {
    writeTexts({{"QUEST_T_8", "Combo master"}, {"QUEST_D_8", "Land 50 combo hits"}});
    const std::string file = std::string("System_QuestIndicator_") + GetParam() + ".uilx";
    auto* banner = dynamic_cast<QuestIndicatorLayer*>(readLayout(file));
    ASSERT_NE(banner, nullptr) << _app.log().joined();
    banner->setupWithQuestID(8);
    EXPECT_EQ(labelText(banner, QuestIndicatorLayer::kTitleLabelTag), "Combo master");
    EXPECT_EQ(labelText(banner, QuestIndicatorLayer::kDescriptionLabelTag), "Land 50 combo hits");
    // No row has id 77. The title must be cleared, or the banner would go on showing the text of
    // quest 8.
    banner->setupWithQuestID(77);
    EXPECT_EQ(labelText(banner, QuestIndicatorLayer::kTitleLabelTag), "");
}

INSTANTIATE_TEST_SUITE_P(EveryUIClass, QuestBannerLayout, ::testing::Values("iphone4", "iphone5", "ipad"));

TEST(QuestBannerSelectors, OnlyIndicatorEndOnTheBannerItselfResolves) {
    engine::RefPtr<QuestIndicatorLayer> banner(QuestIndicatorLayer::create());
    engine::RefPtr<QuestIndicatorLayer> other(QuestIndicatorLayer::create());
    // The name resolves for the banner itself as target and as a function call; another banner of
    // the same class is refused, and so is the name as a menu or control handler.
    EXPECT_TRUE(banner->onResolveCallFuncSelector(banner.get(), "indicatorEnd"));
    EXPECT_FALSE(banner->onResolveCallFuncSelector(other.get(), "indicatorEnd"));
    EXPECT_FALSE(banner->onResolveMenuItemSelector(banner.get(), "indicatorEnd"));
    EXPECT_FALSE(banner->onResolveControlSelector(banner.get(), "indicatorEnd"));
}

}  // namespace
