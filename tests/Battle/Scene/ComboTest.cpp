/*
 * Feeds hits into the battle world's combo counters and checks the level, the bonuses, the gauge
 * refills and the calls to the display that follow from them. Each test first writes its rows with
 * comboTable, which also makes the world set up its combo again, and then counts hits through
 * addCombo. The normal and the mirror side count separately but get the same rows, so a difference
 * between them comes from the rules and not from the tables. ComboHud keeps the display calls as
 * text in the order they came.
 */
#include "BattleFixture.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/DailyQuestManager.h"

namespace {

using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

// A display that keeps what the combo logic told it.
class ComboHud : public HUDLayer {
public:
    static ComboHud* create() { return engine::createAndInit<ComboHud>(); }
    void addCombo(bool isMirror, int count) override {
        calls.push_back(std::string(isMirror ? "mirror " : "normal ") + std::to_string(count));
    }
    void stopCombo(bool isMirror) override { calls.push_back(isMirror ? "stop mirror" : "stop normal"); }
    // The grade comes first and the side last, the reverse of addCombo, and both orders compile
    // with swapped arguments because int and bool convert to each other.
    void showComboGrade(int grade, bool isMirror) override {
        calls.push_back(std::string("grade ") + std::to_string(grade) + (isMirror ? " mirror" : " normal"));
    }
    std::vector<std::string> calls;
};

class ComboTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The quest data lives in a singleton, and the timeout test compares it with an exact
        // number, so each test starts from cleared data.
        DailyQuestManager::getInstance()->resetQuestBattleData();
        world = runWorld();
        world->initPhysics();
        hud = ComboHud::create();
        world->addChild(hud);
        world->setHudLayer(hud);
    }
    static VariantMap row(int count, float attack, float rage) {
        return VariantMap{{"ComboCount", count}, {"AttackBonus", attack}, {"RageBonus", rage}};
    }
    void comboTable(const VariantList& bonus, const VariantList& reach) {
        writeTable("ComboBonus.plist", Variant(VariantMap{{"NormalBonus", bonus},
                                                          {"MirrorBonus", bonus},
                                                          {"NormalReachBonus", reach},
                                                          {"MirrorReachBonus", reach}}));
        // The order matters: the new file is written, the loaded tables are dropped, and only then
        // does the world set up its combo from them.
        DataManager::getInstance()->resetDefaultConfigFiles();
        world->setupCombo();
    }
    // Hits go in one at a time, so the counter passes through every value and a reach row in
    // between gets its chance to fire.
    void hits(bool isMirror, int n) {
        for (int i = 0; i < n; ++i) world->addCombo(isMirror);
    }

    TestWorld* world = nullptr;
    ComboHud* hud = nullptr;
};

TEST_F(ComboTest, TheLevelIsTheFirstRowAboveTheCountOrTheLastRow) {
    comboTable(VariantList{row(0, 0.0f, 0.0f), row(5, 0.2f, 0.3f), row(10, 0.5f, 0.6f)}, VariantList{});
    EXPECT_FALSE(app.log().contains("combo bonus is 0")) << "empty reach tables are fine";
    // The rows start at 0, 5 and 10. A count of 4 finds row 1 as the first one above it, 5 finds
    // row 2 because 5 is not above 5, and 10 finds none and stays at the last row, 2.
    const std::pair<int, int> cases[] = {{0, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 2}, {14, 2}};
    int count = 0;
    for (const auto& [target, level] : cases) {
        // The counter keeps running between cases, so only the difference is added: from 5 to 9
        // that is four hits.
        hits(false, target - count);
        count = target;
        EXPECT_EQ(world->computeComboLevel(false), level) << target;
    }
    // At level 2 the row of ComboCount 10.
    EXPECT_FLOAT_EQ(world->getComboRageBonus(false), 0.6f);
    EXPECT_FLOAT_EQ(world->getComboAttackBonus(true), 0.2f) << "no hits yet: level 1, the row of ComboCount 5";
    hits(true, 6);
    EXPECT_FLOAT_EQ(world->getComboAttackBonus(true), 0.5f);
    EXPECT_FLOAT_EQ(world->getComboCritBonus(false), 0.0f);
}

TEST_F(ComboTest, TheNormalSidesAttackBonusIsScaledByTheGroupsComboRate) {
    comboTable(VariantList{row(0, 0.0f, 0.0f), row(5, 0.2f, 0.3f)}, VariantList{});
    // The buff adds to a rate of 1, so the rate becomes 2 and the normal side gets 0.4 where the
    // mirror side keeps 0.2.
    AdventureManager::getInstance()->buffGroupComboAttackRate(1.0f);
    hits(false, 1);
    hits(true, 1);
    EXPECT_FLOAT_EQ(world->getComboAttackBonus(false), 0.2f * 2.0f);
    EXPECT_FLOAT_EQ(world->getComboAttackBonus(true), 0.2f);
}

TEST_F(ComboTest, AnEmptyBonusTableGivesNoBonusAndSaysSoAtSetUp) {
    comboTable(VariantList{}, VariantList{});
    EXPECT_TRUE(app.log().contains("no \"NormalBonus\" rows"));
    hits(false, 7);
    EXPECT_EQ(world->computeComboLevel(false), 0);
    EXPECT_FLOAT_EQ(world->getComboAttackBonus(false), 0.0f);
    EXPECT_FLOAT_EQ(world->getComboRageBonus(true), 0.0f);
    EXPECT_EQ(world->getCombo(false), 7) << "the count still grows";
}

TEST_F(ComboTest, AReachRowFiresOnlyWhenItsCountIsReachedAndRefillsTheGaugeUpToItsMaximum) {
    comboTable(VariantList{row(0, 0.0f, 0.0f)},
               VariantList{VariantMap{{"ComboCount", 10}, {"ActionPointIncrease", 30}, {"ComboGrade", 2}},
                           VariantMap{{"ComboCount", 12}, {"ActionPointIncrease", 5}}, VariantMap{{"ComboCount", 13}}});
    FixtureBrain* fighter = world->spawn(false, 0, 150);
    // This makes 40 the gauge's maximum, so the refill at ten hits goes from 20 to 40 and not to
    // 50.
    fighter->provide = 40;
    fighter->attacks = false;
    world->setupActionPoint(false);
    world->setActionPoint(20.0f, false);
    hits(false, 9);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 20.0f);
    hits(false, 1);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 40.0f) << "capped at the maximum";
    EXPECT_EQ(hud->calls.back(), "grade 2 normal");
    // The gauge is lowered from its maximum, since on a full gauge a second refill would go
    // unnoticed.
    world->setActionPoint(10.0f, false);
    hits(false, 1);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 10.0f) << "not again at 11";
    hits(false, 1);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 15.0f) << "a row without a grade";
    const std::size_t calls = hud->calls.size();
    hits(false, 1);
    EXPECT_EQ(hud->calls.size(), calls + 1) << "a row with neither key only counts";
}

TEST_F(ComboTest, DuringTheTutorialNoReachBonusFiresButCountsAndBonusesWork) {
    comboTable(VariantList{row(0, 0.0f, 0.0f), row(3, 0.4f, 0.1f)},
               VariantList{VariantMap{{"ComboCount", 3}, {"ActionPointIncrease", 30}, {"ComboGrade", 1}}});
    tutorial.setRunning(true);
    world->spawn(false, 0, 150)->attacks = false;
    world->setupActionPoint(false);
    hits(false, 3);
    EXPECT_FLOAT_EQ(world->getActionPoint(false), 0.0f);
    // Outside the tutorial a grade call would follow "normal 3"; the exact list shows that it is
    // held back.
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"normal 1", "normal 2", "normal 3"}));
    EXPECT_FLOAT_EQ(world->getComboAttackBonus(false), 0.4f);
    tutorial.setRunning(false);
}

TEST_F(ComboTest, ANormalComboThatTimesOutIsReportedWithItsLengthAndAMirrorOneIsNot) {
    comboTable(VariantList{row(0, 0.0f, 0.0f)}, VariantList{});
    // Neither fighter attacks, so no hit of their own can prolong a combo during the updates
    // below.
    world->spawn(false, 0, 150)->attacks = false;
    world->spawn(true, 0, 400)->attacks = false;
    hits(false, 4);
    EXPECT_FLOAT_EQ(world->getComboTimer(false), AdventureManager::getInstance()->getGroupValue().comboWait);
    hits(true, 3);
    EXPECT_FLOAT_EQ(world->getComboTimer(true), 1.5f);
    // A hundred frames are about 1.67 seconds, which must exceed both the mirror side's 1.5 and
    // the group's comboWait; a longer wait needs more frames.
    for (int i = 0; i < 100; ++i) world->update(1.0f / 60);
    EXPECT_EQ(world->getCombo(false), 0);
    EXPECT_EQ(world->getCombo(true), 0);
    EXPECT_EQ(DailyQuestManager::getInstance()->getBattleData(22), 4) << "only the normal combo's length";
    EXPECT_NE(std::find(hud->calls.begin(), hud->calls.end(), "stop normal"), hud->calls.end());
    EXPECT_NE(std::find(hud->calls.begin(), hud->calls.end(), "stop mirror"), hud->calls.end());
}

}  // namespace
