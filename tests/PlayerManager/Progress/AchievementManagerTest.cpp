/*
 * Checks how achievement progress is measured against the table's requirements, when a reward
 * counts as waiting and how pushed progress ends up as a banner. A push is recorded in the
 * progress list and queued; a check once per second then hands a queued entry to the presenter,
 * and a banner on the scene holds back the next one. The progress list has to be set up before a
 * push, because an index outside it is ignored. The remaining tests load the banner layouts and
 * read their labels.
 */
#include <gtest/gtest.h>

#include "PlayerManager/AchievementIndicatorLayer.h"
#include "PlayerManager/AchievementManager.h"
#include "ProgressFixture.h"
#include "engine/layout/LayoutSelectorResolver.h"

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

namespace {

// Requirements and descriptions are matched by position: description 1 belongs to requirement 1.
// Both lists are taken by value and moved into the row.
VariantMap achievementRow(const std::string& title, VariantList requirements, VariantList descriptions) {
    return VariantMap{{"AchievementTitle", title},
                      {"AchievementRequire", std::move(requirements)},
                      {"AchievementDesArray", std::move(descriptions)}};
}

// Gives each test a manager over two rows. ACH_A has three levels; ACH_B starts with requirement
// 0, which is reached without any progress.
class AchievementTest : public ProgressFixture {
protected:
    void SetUp() override {
        ProgressFixture::SetUp();
        writeTable(AchievementManager::kAchievementTable,
                   VariantList{achievementRow("ACH_A", {10, 50, 100}, {"ACH_A_0", "ACH_A_1", "ACH_A_2"}),
                               achievementRow("ACH_B", {0, 5}, {"ACH_B_0", "ACH_B_1"})});
        _manager = adopt(new AchievementManager());
    }

    // Serves as the presenter in the queue test. The index is noted inside the callback that fills
    // the banner, so _shown lists banners in the order they were set up and not the calls made to
    // the presenter.
    bool presentOnScene(int index, int value) {
        return showBanner<AchievementIndicatorLayer>(
            "System_AchievementIndicator_iphone5.uilx", AchievementIndicatorLayer::kTag,
            AchievementIndicatorLayer::kZOrder, [&](AchievementIndicatorLayer* banner) {
                _shown.push_back(index);
                banner->setupWithAchID(index, value);
            });
    }

    engine::RefPtr<AchievementManager> _manager;
    std::vector<int> _shown;
};

// shownLevel is an index into the requirements, while reached is a count. For 60 against {10, 50,
// 100} the index is 1 and the count 2.
struct LevelCase {
    int value;
    int shownLevel;
    int reached;
};

TEST(AchievementLevels, ShownLevelIsTheLastRequirementPassedAndReachedCountsLeadingOnes) {
    const VariantList requirements{10, 50, 100};
    // 5 and 10 both show level 0; only the count, 0 against 1, tells whether the first level is
    // reached. Beyond the last requirement both values stay where they are, so 500 gives the same
    // as 100.
    for (const LevelCase& c :
         {LevelCase{5, 0, 0}, LevelCase{10, 0, 1}, LevelCase{60, 1, 2}, LevelCase{100, 2, 3}, LevelCase{500, 2, 3}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(AchievementManager::shownLevel(requirements, c.value), c.shownLevel);
        EXPECT_EQ(AchievementManager::countReachedLevels(requirements, c.value), c.reached);
    }
    // An empty list gives index 0 and not a negative one, so the result alone does not prove that
    // a requirement exists.
    EXPECT_EQ(AchievementManager::shownLevel({}, 40), 0);
    // Counting stops at the first larger requirement, even if later ones are smaller.
    EXPECT_EQ(AchievementManager::countReachedLevels({10, 80, 20}, 50), 1);
}

// progress and rewardStep belong to row 0; rewardStep is the number of levels already claimed, not
// the index of the last one.
struct RewardCase {
    int progress;
    int rewardStep;
    bool waiting;
};

TEST_F(AchievementTest, RewardWaitsWhileMoreLevelsAreReachedThanClaimed) {
    // Progress 60 reaches two levels: with one claimed a reward waits, with two claimed none does.
    // 500 reaches all three, so it still waits after two claims and stops after the third.
    for (const RewardCase& c : {RewardCase{60, 1, true}, RewardCase{60, 2, false}, RewardCase{5, 0, false},
                                RewardCase{10, 0, true}, RewardCase{500, 3, false}, RewardCase{500, 2, true}}) {
        SCOPED_TRACE(::testing::Message() << "progress " << c.progress << " claimed " << c.rewardStep);
        // Row 1 has everything claimed, so only row 0 decides.
        _manager->setupAchievementStep({c.progress, 5});
        // Progress 5 reaches both requirements of row 1, 0 and 5, which makes 2 the full claim.
        _manager->setupRewardStep({c.rewardStep, 2});
        EXPECT_EQ(_manager->hasNewAchievement(), c.waiting);
    }
}

TEST_F(AchievementTest, RowsPastTheEndOfShortListsReadAsZero) {
    // One entry for a table of two rows. Row 0 cannot raise the badge here, as 5 is below its
    // first requirement, 10.
    _manager->setupAchievementStep({5});
    _manager->setupRewardStep({0});
    EXPECT_EQ(_manager->getAchievementStep(1), 0);
    EXPECT_EQ(_manager->getRewardStep(1), 0);
    EXPECT_EQ(_manager->getAchievementStep(-1), 0);
    // Row 1 needs 0 for its first level: progress 0 reaches it, nothing claimed.
    EXPECT_TRUE(_manager->hasNewAchievement());
    // Row 1 now has one level reached and one claimed, so the badge goes out.
    _manager->setupRewardStep({0, 1});
    EXPECT_FALSE(_manager->hasNewAchievement());
}

TEST_F(AchievementTest, TableRowsAreCountedAndCopied) {
    EXPECT_EQ(_manager->getAchievementCount(), 2);
    EXPECT_EQ(engine::lookup(_manager->getAchievementDesc(1), "AchievementTitle").asString(), "ACH_B");
    // Two rows make 0 and 1 the valid indices; one past the end and a negative index both give an
    // empty map.
    EXPECT_TRUE(_manager->getAchievementDesc(2).empty());
    EXPECT_TRUE(_manager->getAchievementDesc(-1).empty());
}

TEST_F(AchievementTest, PushRecordsProgressAndQueuesUnlessItsIndexIsOutsideTheList) {
    // Pushes are checked against this list and not against the table alone. Two entries make index
    // 1 acceptable and index 2 too large.
    _manager->setupAchievementStep({0, 0});
    _manager->appendAchievementNotify({1, 7});
    EXPECT_EQ(_manager->getAchievementStep(1), 7);
    ASSERT_EQ(_manager->getNotifyQueue().size(), 1u);
    EXPECT_EQ(_manager->getNotifyQueue()[0], Variant(VariantList{1, 7}));

    // Past the end, negative, without a value, and empty: each must leave both the queue and the
    // progress list as they were.
    for (const VariantList& ignored : {VariantList{2, 9}, VariantList{-1, 9}, VariantList{0}, VariantList{}}) {
        _manager->appendAchievementNotify(ignored);
    }
    EXPECT_EQ(_manager->getNotifyQueue().size(), 1u);
    EXPECT_EQ(_manager->getAchievementStep(0), 0);
    EXPECT_EQ(_manager->getAchievementStep(2), 0);
}

TEST_F(AchievementTest, SettersWriteInsideTheListAndIgnoreIndicesOutsideIt) {
    _manager->setupAchievementStep({1, 2});
    _manager->setupRewardStep({0, 0});
    _manager->setAchievementStep(1, 40);
    _manager->setRewardStep(0, 3);
    // Writing outside the list does not make it longer: index 2 reads 0 afterwards, and the log
    // names the reason.
    _manager->setAchievementStep(2, 99);
    _manager->setRewardStep(-1, 99);
    EXPECT_EQ(_manager->getAchievementStep(1), 40);
    EXPECT_EQ(_manager->getRewardStep(0), 3);
    EXPECT_EQ(_manager->getAchievementStep(2), 0);
    EXPECT_TRUE(_app.log().contains("outside the list"));
}

TEST_F(AchievementTest, EmptyQueueAsksForNoBanner) {
    int asked = 0;
    // Counts the call and reports the banner as shown. Three checks go by, so a manager that asked
    // with an empty queue would be caught.
    _manager->setIndicatorPresenter([&](int, int) { return ++asked, true; });
    _app.stepSeconds(3);
    EXPECT_EQ(asked, 0);
}

TEST_F(AchievementTest, WithoutPresenterEveryEntryStaysQueued) {
    _manager->setupAchievementStep({0, 0});
    _manager->appendAchievementNotify({0, 10});
    _app.stepSeconds(2);
    EXPECT_EQ(_manager->getNotifyQueue().size(), 1u);
}

// Two pushes in one second: the second banner waits while the first stands
// and comes at the first check after the first removed itself.
TEST_F(AchievementTest, QueuedBannerWaitsUntilTheShownOneHasRemovedItself) {
    // Without these two entries both pushes would be ignored and no banner would come.
    _manager->setupAchievementStep({0, 0});
    _manager->setIndicatorPresenter([this](int index, int value) { return presentOnScene(index, value); });
    _manager->appendAchievementNotify({0, 60});
    _manager->appendAchievementNotify({1, 5});

    _app.stepSeconds(1);  // first check
    ASSERT_EQ(_shown, (std::vector<int>{0}));
    ASSERT_NE(_scene->getChildByTag(AchievementIndicatorLayer::kTag), nullptr);
    EXPECT_EQ(_scene->getChildByTag(AchievementIndicatorLayer::kTag)->getLocalZOrder(),
              AchievementIndicatorLayer::kZOrder);

    _app.stepSeconds(2);  // checks at 2 s and 3 s: the first banner still plays
    EXPECT_EQ(_shown.size(), 1u);
    EXPECT_EQ(_manager->getNotifyQueue().size(), 1u);

    // The clock is now at 4.05 s. The first banner came at 1 s and plays for 3 s, so the check at
    // 4 s was still too early for the second one, which has to wait for the check at 5 s.
    _app.stepSeconds(1.05);  // its timeline ended after 3 s on the scene
    EXPECT_EQ(_scene->getChildByTag(AchievementIndicatorLayer::kTag), nullptr);
    EXPECT_EQ(_shown.size(), 1u);

    _app.stepSeconds(1);  // the next check
    EXPECT_EQ(_shown, (std::vector<int>{0, 1}));
    EXPECT_TRUE(_manager->getNotifyQueue().empty());
}

// Runs the same test once per layout file; the parameter is the device part of the file name.
class AchievementBannerLayout : public AchievementTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AchievementBannerLayout, ShowsTheTitleAndTheDescriptionOfTheLevelReached) {
    writeTexts({{"ACH_A", "Explorer"}, {"ACH_A_0", "Clear 10"}, {"ACH_A_1", "Clear 50"}, {"ACH_A_2", "Clear 100"}});
    const std::string file = std::string("System_AchievementIndicator_") + GetParam() + ".uilx";
    auto* banner = dynamic_cast<AchievementIndicatorLayer*>(readLayout(file));
    // The cast gives null when the layout could not be read or its root is of another class; the
    // log is printed to tell which.
    ASSERT_NE(banner, nullptr) << _app.log().joined();
    // 60 has passed 10 and 50 but not 100, so the second description is due. The same banner is
    // then filled again with 3, which reaches nothing and still shows the first description.
    banner->setupWithAchID(0, 60);
    EXPECT_EQ(labelText(banner, AchievementIndicatorLayer::kTitleLabelTag), "Explorer");
    EXPECT_EQ(labelText(banner, AchievementIndicatorLayer::kDescriptionLabelTag), "Clear 50");
    banner->setupWithAchID(0, 3);
    EXPECT_EQ(labelText(banner, AchievementIndicatorLayer::kDescriptionLabelTag), "Clear 10");
}

INSTANTIATE_TEST_SUITE_P(EveryUIClass, AchievementBannerLayout, ::testing::Values("iphone4", "iphone5", "ipad"));

TEST_F(AchievementTest, BannerWithTooFewDescriptionsShowsAnEmptyDescription) {
    // Value 3 meets all three requirements and selects index 2, but the row has a description for
    // index 0 only. The label must end up empty and not fall back to another level's text.
    writeTable(AchievementManager::kAchievementTable, VariantList{achievementRow("ACH_C", {1, 2, 3}, {"ACH_C_0"})});
    // Drops cached tables, so that the row written above is the one read.
    DataManager::getInstance()->resetDefaultConfigFiles();
    writeTexts({{"ACH_C", "Short"}, {"ACH_C_0", "First"}});
    auto* banner = dynamic_cast<AchievementIndicatorLayer*>(readLayout("System_AchievementIndicator_ipad.uilx"));
    ASSERT_NE(banner, nullptr);
    banner->setupWithAchID(0, 3);
    EXPECT_EQ(labelText(banner, AchievementIndicatorLayer::kTitleLabelTag), "Short");
    EXPECT_EQ(labelText(banner, AchievementIndicatorLayer::kDescriptionLabelTag), "");
}

TEST(AchievementBannerSelectors, OnlyIndicatorEndOnTheBannerItselfResolves) {
    engine::RefPtr<AchievementIndicatorLayer> banner(AchievementIndicatorLayer::create());
    engine::RefPtr<AchievementIndicatorLayer> other(AchievementIndicatorLayer::create());
    // A selector resolves only if the target is the banner itself, the name matches exactly (a
    // trailing colon is enough to fail) and it is asked for as a function call, not as a menu or
    // control handler.
    EXPECT_TRUE(banner->onResolveCallFuncSelector(banner.get(), "indicatorEnd"));
    EXPECT_FALSE(banner->onResolveCallFuncSelector(other.get(), "indicatorEnd"));
    EXPECT_FALSE(banner->onResolveCallFuncSelector(banner.get(), "indicatorEnd:"));
    EXPECT_FALSE(banner->onResolveMenuItemSelector(banner.get(), "indicatorEnd"));
    EXPECT_FALSE(banner->onResolveControlSelector(banner.get(), "indicatorEnd"));
}

}  // namespace
