// League tiers, reward entries, the season countdown and the league
// information page, with the guards on short server lists.

#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "PvpFixture.h"
#include "UIScene/BattleGroup/ArenaLayer.h"
#include "UIScene/BattleGroup/ChampionPad.h"
#include "UIScene/BattleGroup/DuelBar.h"
#include "UIScene/BattleGroup/DuelLayer.h"
#include "UIScene/BattleGroup/LeagueIcon.h"
#include "UIScene/BattleGroup/LeagueInfoLayer.h"
#include "UIScene/BattleGroup/LeagueLayer.h"
#include "UIScene/BattleGroup/LeagueRewardIcon.h"
#include "UIScene/BattleGroup/RecordBar.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// Checks how tiers, rewards, times and champions are shown, mostly by handing lists straight to
// the icons, rows and pages. reward() builds one entry whose first number is its kind: in these
// tests 0 fills the gold text, 2 the diamond text and 5, with three numbers, the material icon. In
// the award lists the outer index is the tier or the place, and many cases leave out an index or
// cut an entry short. The expected outcome is then an empty text, a hidden icon or an unchanged
// one, while the rest is still shown.
Variant reward(std::initializer_list<int> values) {
    VariantList entry;
    for (int value : values) entry.push_back(Variant(value));
    return Variant(entry);
}

class TiersTest : public PvpTest {};

TEST_F(TiersTest, TheSeasonCountdownReadsHoursUpToOneDayThenDays) {
    // The words come from the same localization table the page uses, so the test does not depend
    // on the language. An empty word would make the day cases meaningless, hence the assertion.
    const std::string day = LocalizationManager::getInstance()->getLocalStringByKey("SEASON_DAY");
    const std::string days = LocalizationManager::getInstance()->getLocalStringByKey("SEASON_DAYS");
    ASSERT_FALSE(day.empty());
    struct Case {
        int seconds;
        std::string text;
    };
    // Exactly 86400 seconds still reads as hours; one second more changes to days. Whole days are
    // cut, not rounded: 172799 / 86400 gives 1 and keeps the singular, 172800 gives 2. Below a
    // day, 3725 is 1 hour, 2 minutes and 5 seconds, and a negative time reads as zero.
    for (const Case& c : {Case{86400, "24:00:00"}, Case{86401, "1 " + day}, Case{172799, "1 " + day},
                          Case{172800, "2 " + days}, Case{0, "00:00:00"}, Case{3725, "01:02:05"}, Case{-5, "00:00:00"}})
        EXPECT_EQ(LeagueInfoLayer::seasonTimeText(c.seconds), c.text) << c.seconds;
}

TEST_F(TiersTest, AmountsFromOneHundredThousandReadInThousands) {
    struct Case {
        int amount;
        const char* text;
    };
    // The division drops the remainder, so 123456 reads "123K", and 99999 is the last amount
    // written out in full.
    for (const Case& c : {Case{99999, "99999"}, Case{100000, "100K"}, Case{123456, "123K"}, Case{0, "0"}})
        EXPECT_EQ(LeagueInfoLayer::amountText(c.amount), c.text) << c.amount;
}

TEST_F(TiersTest, ATierOutsideTheFiveHidesTheIconExceptInThePublisherEdition) {
    struct Case {
        int tier;
        bool publisher;
        bool visible;
        const char* timeline;
    };
    // Tiers 0 and 4 are the ends of the valid range, with 5 and -1 just outside. With the
    // publisher flag the icon stays visible and plays no timeline, whether the tier is valid or
    // not.
    for (const Case& c :
         {Case{0, false, true, "arrange_0"}, Case{4, false, true, "arrange_4"}, Case{5, false, false, ""},
          Case{-1, false, false, ""}, Case{-1, true, true, ""}, Case{2, true, true, ""}}) {
        ThirdPartySDKManager::setVarnokVersionForTest(c.publisher);
        // A fresh icon for each case, so that visibility and timeline cannot carry over from the
        // case before.
        auto* icon = dynamic_cast<LeagueIcon*>(LayoutManager::readNodeGraph("Elm_LeagueIcon.uilx", nullptr));
        ASSERT_NE(icon, nullptr);
        icon->setupWithLeague(c.tier);
        EXPECT_EQ(icon->isVisible(), c.visible) << "tier " << c.tier << " publisher " << c.publisher;
        EXPECT_EQ(lastTimeline(icon), c.timeline) << "tier " << c.tier << " publisher " << c.publisher;
    }
    // The last case left the flag on, and with it the icon below would not be hidden at all.
    ThirdPartySDKManager::setVarnokVersionForTest(false);
    auto* icon = dynamic_cast<LeagueIcon*>(LayoutManager::readNodeGraph("Elm_LeagueIcon.uilx", nullptr));
    icon->setupWithLeague(-1);
    // Hiding lasts: a valid tier set later on the same icon does not make it visible again.
    icon->setupWithLeague(3);
    EXPECT_FALSE(icon->isVisible()) << "a tier's timeline does not show a hidden icon";
}

TEST_F(TiersTest, TheRewardIconShowsItsTiersRewardsAndNothingForATierTheListLacks) {
    // The index in this list is the tier, so tier 1 is the second entry and tier 3 does not exist.
    // Tier 1 holds two entries of kind 5, one whole and one with its last number missing.
    player()->getLeagueAwardList() = VariantList{
        Variant(VariantList{reward({0, 1000})}),
        Variant(VariantList{reward({2, 30}), reward({0, 2000}), reward({5, 7, 3}), reward({8, 50}), reward({5, 9})})};
    auto* icon = dynamic_cast<LeagueRewardIcon*>(LayoutManager::readNodeGraph("Elm_LeagueRewardIcon.uilx", nullptr));
    ASSERT_NE(icon, nullptr);
    icon->setupWithLeague(1);
    EXPECT_EQ(text(icon, LeagueRewardIcon::kDiamondTag), "30");
    EXPECT_EQ(text(icon, LeagueRewardIcon::kGoldTag), "2000");
    auto* material = dynamic_cast<StackMaterialIconItem*>(icon->getChildByTag(LeagueRewardIcon::kMaterialTag));
    EXPECT_TRUE(material->isVisible()) << "the short material entry is skipped, the whole one shown";

    auto* missing = dynamic_cast<LeagueRewardIcon*>(LayoutManager::readNodeGraph("Elm_LeagueRewardIcon.uilx", nullptr));
    // For a tier beyond the list the icon itself stays visible, but both texts are empty and the
    // material is hidden.
    missing->setupWithLeague(3);
    EXPECT_TRUE(missing->isVisible());
    EXPECT_EQ(text(missing, LeagueRewardIcon::kGoldTag), "");
    EXPECT_EQ(text(missing, LeagueRewardIcon::kDiamondTag), "");
    EXPECT_FALSE(missing->getChildByTag(LeagueRewardIcon::kMaterialTag)->isVisible());
}

TEST_F(TiersTest, ThePlacedPlayerSeesNoJoinButtonAndGoesBackToTheLeagues) {
    // Tier 0 gets diamonds and gold, tier 1 only a material. That is why the page shows "150K" and
    // "99999" for tier 0, hides its material under tag 20 and shows the one under tag 21.
    player()->getLeagueAwardList() = VariantList{Variant(VariantList{reward({2, 150000}), reward({0, 99999})}),
                                                 Variant(VariantList{reward({5, 4, 2})})};
    // 90000 seconds is one day and one hour, which reads as "1" and the singular word for day.
    player()->setLeagueTime(90000);
    struct Case {
        int group;
        bool join;
        bool backToLeagues;
    };
    for (const Case& c : {Case{2, false, true}, Case{0, false, true}, Case{-1, true, false}}) {
        player()->setDuelGroup(c.group);
        hub->showLeagueInfoLayer();
        auto* info = page<LeagueInfoLayer>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->getChildByTag(LeagueInfoLayer::kJoinTag)->isVisible(), c.join) << "group " << c.group;
        EXPECT_EQ(text(info, 0), "150K");
        EXPECT_EQ(text(info, 10), "99999");
        EXPECT_TRUE(info->getChildByTag(21)->isVisible());
        EXPECT_FALSE(info->getChildByTag(20)->isVisible());
        EXPECT_EQ(text(info, LeagueInfoLayer::kCountdownTag),
                  "1 " + LocalizationManager::getInstance()->getLocalStringByKey("SEASON_DAY"));
        // The time is changed behind the page's back and one frame is stepped: the countdown has
        // to follow without the page being reopened.
        player()->setLeagueTime(3600);
        app.step();
        EXPECT_EQ(text(info, LeagueInfoLayer::kCountdownTag), "01:00:00") << "redrawn every frame";
        // Put back for the next pass, which again expects the one-day text.
        player()->setLeagueTime(90000);
        // The way back depends on the group: 0 or more returns to the leagues, while -1 returns to
        // the duel hub, which is a base page and not an overlaid one.
        info->backButtonPressed(nullptr);
        EXPECT_EQ(page<LeagueLayer>() != nullptr, c.backToLeagues);
        EXPECT_EQ(basePage<DuelLayer>() != nullptr, !c.backToLeagues);
        sent();
    }
    player()->setDuelGroup(-1);
    hub->showLeagueInfoLayer();
    // An unplaced player who presses join is taken to the arena.
    page<LeagueInfoLayer>()->joinPress(nullptr);
    EXPECT_NE(page<ArenaLayer>(), nullptr);
}

TEST_F(TiersTest, AShortChampionAwardListShowsNothingForTheMissingPlaces) {
    // Two places are given where the page has three. The first has gold and diamonds but no
    // material, the second has a material, and the third is missing altogether.
    player()->setChampionAward(VariantList{Variant(VariantList{reward({0, 500}), reward({2, 5})}),
                                           Variant(VariantList{reward({5, 3, 1}), reward({4, 1, 1})})});
    hub->showLeagueLayer();
    auto* league = page<LeagueLayer>();
    ASSERT_NE(league, nullptr);
    sent();
    reply(MSG_LEAGUE_LIST, VariantMap{{"list", VariantList{}}});
    league->pagePress(league->getChildByTag(LeagueLayer::kTabMenuTag)->getChildByTag(3));
    EXPECT_EQ(text(league, LeagueLayer::kFirstGoldTag), "500");
    EXPECT_EQ(text(league, LeagueLayer::kFirstDiamondTag), "5");
    EXPECT_FALSE(league->getChildByTag(LeagueLayer::kFirstMaterialTag)->isVisible());
    EXPECT_TRUE(league->getChildByTag(LeagueLayer::kFirstMaterialTag + 1)->isVisible());
    // Tags run on by place, so adding 2 addresses the third place, for which the list has nothing.
    EXPECT_EQ(text(league, LeagueLayer::kFirstGoldTag + 2), "");
    EXPECT_FALSE(league->getChildByTag(LeagueLayer::kFirstMaterialTag + 2)->isVisible());
}

TEST_F(TiersTest, AChampionWithoutLeaderFlagsKeepsItsIconAndShortEntriesAreSkipped) {
    auto* pad = dynamic_cast<ChampionPad*>(LayoutManager::readNodeGraph("Elm_ChampionPad.uilx", nullptr));
    ASSERT_NE(pad, nullptr);
    auto* icon = dynamic_cast<AnimalIconItem*>(pad->getChildByTag(1));
    ASSERT_NE(icon, nullptr);
    // The rarity before any setup is the reference: an icon that was left alone still reports it.
    const int untouched = icon->getRare();
    // Changes two elements of an ordinary entry: index 2 is the rarity the icon will report, index
    // 16 the leader flag.
    VariantList flagged = desc(1, 1);
    flagged[2] = 4;  // rarity 4
    flagged[16] = true;
    // With three elements this entry ends long before index 16, so it has to be skipped before the
    // flag is read.
    VariantList shortEntry{1, 0, 3};
    pad->setupWithChampionDesc(VariantMap{{"nickname", "Kit"}, {"petlist", VariantList{Variant(shortEntry)}}});
    EXPECT_EQ(text(pad, ChampionPad::kNameTag), "Kit");
    EXPECT_EQ(icon->getRare(), untouched);
    VariantList unflagged = desc(1, 0);
    // The short and the unflagged entry come first on purpose: taking simply the first entry, or
    // the first whole one, would miss the rarity of 4.
    pad->setupWithChampionDesc(VariantMap{
        {"nickname", "Lu"}, {"petlist", VariantList{Variant(shortEntry), Variant(unflagged), Variant(flagged)}}});
    EXPECT_EQ(icon->getRare(), 4) << "the first entry whose element 16 reads true";
}

TEST_F(TiersTest, ARowWhoseAnimalIsShorterThanAnAnimalDescKeepsItsIconAndSaysSo) {
    struct Case {
        const char* file;
        const char* reader;
    };
    // Both row types run through the same steps; which of the two casts below succeeds depends on
    // the layout file, and the other setup is skipped.
    for (const Case& c : {Case{"Elm_DuelBarShort.uilx", "ranking row"}, Case{"Elm_DuelRecordBar.uilx", "record row"}}) {
        engine::Node* row = LayoutManager::readNodeGraph(c.file, nullptr);
        ASSERT_NE(row, nullptr);
        auto* icon = dynamic_cast<AnimalIconItem*>(row->getChildByTag(0));
        ASSERT_NE(icon, nullptr);
        const int untouched = icon->getRare();
        VariantMap entry = rankingEntry(9, "Short", 1, 5);
        // Five elements are too few for an animal, yet index 2 is present and holds 4, so a reader
        // that checked only as far as the rarity would change the icon.
        entry["petpartdesc"] = VariantList{1, 0, 4, 0, -1};
        // Emptied for each row, so that a message logged earlier cannot satisfy the check for this
        // one.
        app.log().clear();
        if (auto* bar = dynamic_cast<DuelBar*>(row)) bar->setupWithDesc(entry, 3);
        if (auto* record = dynamic_cast<RecordBar*>(row)) record->setupWithDesc(entry);
        EXPECT_EQ(icon->getRare(), untouched) << c.file;
        EXPECT_TRUE(app.log().contains(c.reader)) << c.file;
        EXPECT_EQ(text(row, 1), "Short") << "the rest of the row is shown";
    }
}

// Of the three entries the middle one has just three elements; it is dropped and the whole ones on
// either side are kept, which leaves two.
TEST_F(TiersTest, ADuelOpponentsEntriesShorterThanAnAnimalDescAreLeftOut) {
    duel()->setupDualByDesc(VariantMap{
        {"petlist", VariantList{Variant(desc(0, 1)), Variant(VariantList{1, 2, 3}), Variant(animal(1, 2, true))}}});
    EXPECT_EQ(duel()->getDualTarget().size(), 2u);
}

}  // namespace
