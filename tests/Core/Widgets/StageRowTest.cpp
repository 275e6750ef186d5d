// Stage rows judged against the player's progress, their labels and
// timelines, rows without a table entry, and the summon and event rows.

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/ItemLevelBar.h"
#include "Core/Widgets/ItemSummonBar.h"
#include "Core/Widgets/WidgetSupport.h"
#include "WidgetFixture.h"
#include "engine/layout/TimelineManager.h"

namespace {

// Four worlds of ten stages of ten levels; the elite table has one world.
engine::Variant levelTable(int worlds, const char* prefix) {
    engine::VariantList table;
    for (int w = 0; w < worlds; ++w) {
        engine::VariantList stages;
        for (int s = 0; s < 10; ++s) {
            engine::VariantList levels;
            for (int l = 0; l < 10; ++l)
                levels.push_back(engine::VariantMap{
                    {"LevelName", engine::Variant(engine::formatText("%s_%d_%d_%d", prefix, w, s, l))},
                    {"LevelCost", engine::Variant(w * 100 + s * 10 + l)}});
            stages.push_back(levels);
        }
        table.push_back(stages);
    }
    return table;
}

class StageRowTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        writeTable(ItemLevelBar::kNormalTable, levelTable(4, "ADV"));
        writeTable(ItemLevelBar::kEliteTable, levelTable(1, "ELITE"));
        setProgress(2, 3, 1, -1, -1, -1);
    }
    static void setProgress(int w, int s, int l, int ew, int es, int el) {
        PlayerManager* player = PlayerManager::getInstance();
        player->setUnlockWorld(static_cast<uint32_t>(w));
        player->setUnlockStage(static_cast<uint32_t>(s));
        player->setUnlockLevel(static_cast<uint32_t>(l));
        player->setUnlockEliteWorld(static_cast<uint32_t>(ew));
        player->setUnlockEliteStage(static_cast<uint32_t>(es));
        player->setUnlockEliteLevel(static_cast<uint32_t>(el));
    }
    ItemLevelBar* row(int w, int s, int l, bool elite = false, int attempts = 0) {
        auto* bar = readElement<ItemLevelBar>("Elm_ItemLevelBar.uilx");
        if (!bar) return nullptr;
        bar->setIsElite(elite);
        bar->eliteAttempts = attempts;
        bar->setupWithWorldID(w, s, l);
        return bar;
    }
    static std::string lastTimeline(engine::Node* bar) {
        return engine::TimelineManager::fromNode(bar)->getLastRunTimelineName();
    }
};

TEST_F(StageRowTest, RowsUpToTheUnlockPositionAreOpen) {
    struct Case {
        int w, s, l;
        bool unlocked;
    } cases[] = {{2, 3, 1, true},  {2, 2, 5, true},  {1, 9, 9, true}, {0, 0, 0, true},
                 {2, 3, 2, false}, {3, 0, 0, false}, {2, 4, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::formatText("%d/%d/%d", c.w, c.s, c.l));
        ItemLevelBar* bar = row(c.w, c.s, c.l);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->isUnlocked(), c.unlocked);
        EXPECT_EQ(lastTimeline(bar), c.unlocked ? "arrange_normal" : "arrange_lock");
        EXPECT_EQ(bar->getChildByTag(5)->isVisible(), !c.unlocked) << "the lock mark";
    }
}

TEST_F(StageRowTest, EachKindOfRowIsJudgedByItsOwnProgress) {
    setProgress(3, 9, 9, 0, 0, 0);
    EXPECT_TRUE(row(0, 5, 5)->isUnlocked());
    EXPECT_TRUE(row(0, 0, 0, true)->isUnlocked());
    EXPECT_FALSE(row(0, 0, 1, true)->isUnlocked());
    setProgress(0, 0, 0, -1, -1, -1);  // no elite level reached yet
    EXPECT_FALSE(row(0, 0, 0, true)->isUnlocked());
    setProgress(0, 0, 0, 0, 9, 9);
    EXPECT_FALSE(row(0, 0, 1)->isUnlocked());
    EXPECT_TRUE(row(0, 9, 9, true)->isUnlocked());
}

TEST_F(StageRowTest, TheRowShowsNameCostAndEliteAttempts) {
    ItemLevelBar* normal = row(1, 2, 3);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(LabelText::get(normal->getChildByTag(ItemLevelBar::kNameTag)),
              LocalizationManager::getInstance()->getLocalStringByKey("ADV_1_2_3"));
    EXPECT_EQ(normal->getLevelCost(), 123);
    EXPECT_EQ(LabelText::get(normal->getChildByTag(ItemLevelBar::kCostTag)), "123");
    EXPECT_FALSE(normal->getChildByTag(ItemLevelBar::kEliteMarkTag)->isVisible());
    EXPECT_FALSE(normal->getChildByTag(ItemLevelBar::kEliteTimesTag)->isVisible());

    ItemLevelBar* elite = row(0, 4, 2, true, 2);
    ASSERT_NE(elite, nullptr);
    EXPECT_EQ(elite->getLevelCost(), 42) << "read from the elite table";
    EXPECT_TRUE(elite->getChildByTag(ItemLevelBar::kEliteMarkTag)->isVisible());
    EXPECT_TRUE(elite->getChildByTag(ItemLevelBar::kEliteTimesTag)->isVisible());
    EXPECT_EQ(LabelText::get(elite->getChildByTag(ItemLevelBar::kEliteTimesTag)), "2/3");
}

TEST_F(StageRowTest, APlaceWithoutATableRowShowsLockedAndEmpty) {
    setProgress(9, 9, 9, 9, 9, 9);
    struct Case {
        int w, s, l;
        bool elite;
    } cases[] = {{4, 0, 0, false}, {0, 10, 0, false}, {0, 0, 10, false}, {-1, 0, 0, false}, {1, 0, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::formatText("%d/%d/%d", c.w, c.s, c.l));
        ItemLevelBar* bar = row(c.w, c.s, c.l, c.elite, 1);
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->isUnlocked());
        EXPECT_EQ(lastTimeline(bar), "arrange_lock");
        EXPECT_EQ(LabelText::get(bar->getChildByTag(ItemLevelBar::kCostTag)), "");
        EXPECT_FALSE(bar->getChildByTag(ItemLevelBar::kEliteTimesTag)->isVisible());
    }
}

TEST_F(StageRowTest, OnlyAnOpenRowTakesPressesAndHolds) {
    ItemLevelBar* open = row(0, 0, 0);
    ItemLevelBar* locked = row(3, 0, 0);
    ASSERT_TRUE(open && locked);
    for (auto [bar, x] : {std::pair{open, 160.0f}, std::pair{locked, 160.0f + 320}}) {
        bar->setPosition(x, 100);
        bar->setPressDelegate(page);
        bar->setHoldDelegate(page);
        page->addChild(bar);
    }
    app.step();
    for (float x : {160.0f, 480.0f}) {
        app.tap({x, 100});
        app.touchBegan({x, 100});
        app.step(31);
        app.touchEnded({x + 200, 100});
    }
    ASSERT_EQ(page->pressed.size(), 1u);
    EXPECT_EQ(page->pressed[0], open);
    ASSERT_EQ(page->held.size(), 1u);
    EXPECT_EQ(page->held[0], open);
    EXPECT_EQ(soundCount(kOkSound), 0) << "the rows play no sound";
}

TEST_F(WidgetTest, ASummonRowPlaysTheOkSoundAndAnEventRowTakesNoTouch) {
    auto* summon = readElement<ItemSummonBar>("Elm_ItemSummonBar.uilx");
    auto* event = readElement<ItemSummonBar>("Elm_ItemEventBar.uilx");
    ASSERT_TRUE(summon && event);
    summon->setEventBar(false);
    event->setEventBar(true);
    for (auto [bar, y] : {std::pair{summon, 60.0f}, std::pair{event, 200.0f}}) {
        bar->setPosition(200, y);
        bar->setPressDelegate(page);
        page->addChild(bar);
    }
    app.step();
    app.tap({200, 200});
    EXPECT_TRUE(page->pressed.empty());
    EXPECT_EQ(soundCount(kOkSound), 0);
    app.tap({200, 60});
    ASSERT_EQ(page->pressed.size(), 1u);
    EXPECT_EQ(page->pressed[0], summon);
    EXPECT_EQ(soundCount(kOkSound), 1);
}

}  // namespace
