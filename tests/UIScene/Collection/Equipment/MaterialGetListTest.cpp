// The where-to-get list: its rows from the table and 5022, row taps and the
// return after the battle, and its own scroll bar.

#include "Core/Widgets/ContentScrollView.h"
#include "Core/Widgets/ItemLevelBar.h"
#include "Core/Widgets/ItemSummonBar.h"
#include "EquipmentFixture.h"
#include "GameModes/AdventureManager.h"
#include "UIScene/BattleGroup/StageLayer.h"

using namespace equiptest;

namespace {

constexpr int kLeaf = 0;        // neither lucky draw nor event
constexpr int kCrystal = 5;     // found in the paid lucky draw
constexpr int kHeart = 7;       // lucky draw and special event
constexpr int kClawPiece = 14;  // equipment 3's material

// The tests look at the list on two levels: rows() reads the data the list worked out, while row()
// and rowCount() look at the widgets built from it. The two can differ, as when the list still
// waits for the attempts.
class MaterialGetListTest : public EquipmentTest {
protected:
    // Null once the material detail is closed or covered by another dialog, so a non-null result
    // also shows that the detail is still on top.
    MaterialGetList* materialList() {
        auto* detail = dialogAs<MaterialDetailDialog>();
        return detail ? detail->getGetList() : nullptr;
    }
    // Writes a row as world/stage/level, the word elite where it applies, and the attempts: elite
    // key 10200 with none left becomes "1/2/0 elite 0".
    static std::vector<std::string> rows(MaterialGetList* list) {
        std::vector<std::string> lines;
        for (const Variant& row : list->getStageRows())
            lines.push_back(std::to_string(row.at("WorldID").asInt()) + "/" +
                            std::to_string(row.at("StageID").asInt()) + "/" +
                            std::to_string(row.at("LevelID").asInt()) + (row.at("IsElite").asInt() ? " elite " : " ") +
                            std::to_string(row.at("ChanllengeTime").asInt()));
        return lines;
    }
    // Row widgets carry their position as tag, counted from 0 across stage rows and summon bars
    // alike.
    static engine::Node* row(MaterialGetList* list, int tag) { return list->getListNode()->getItemByTag(tag); }
    static int rowCount(MaterialGetList* list) {
        // A list without a container counts as having no rows.
        engine::Node* container = list->getListNode()->getContainer();
        return container ? static_cast<int>(container->getChildrenCount()) : 0;
    }
};

TEST_F(MaterialGetListTest, StageKeysSplitIntoWorldStageAndLevel) {
    // A key is world * 10000 + stage * 100 + level, so 30205 is 3/2/5 and 10399 is 1/3/99. Key 0
    // is a valid row, 0/0/0, and the rows keep the order of the table.
    writeSources({{kLeaf, VariantList{30205, 0, 10399}, VariantList{}}});
    scene->showMaterialDetailDialogWithMaterialID(kLeaf, false);
    MaterialGetList* list = materialList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(rows(list), (std::vector<std::string>{"3/2/5 0", "0/0/0 0", "1/3/99 0"}));
    // Normal rows need no attempts, so without elite keys the list is built at once and nothing is
    // asked.
    EXPECT_TRUE(sent(MSG_CHALLENGE_TIMES).empty());
    EXPECT_EQ(rowCount(list), 3);
}

struct TimesCase {
    const char* name;
    const char* reply;
    std::vector<std::string> rows;
};

TEST_F(MaterialGetListTest, EliteRowsShowTheAttemptsLeftInRequestOrder) {
    // The normal key 101 gives 0/1/1, and the elite keys 100 and 10200 give 0/1/0 and 1/2/0.
    // Normal rows come first, so the elite rows have the tags 1 and 2.
    writeSources({{kLeaf, VariantList{101}, VariantList{100, 10200}}});
    // Counts are matched to elite rows by position alone. A missing count is taken as 0, so [3]
    // gives 3 and 0, and a surplus one is ignored, so [1,2,3] gives 1 and 2.
    const TimesCase cases[] = {
        {"one count each", R"({"challengetimes":[2,0]})", {"0/1/1 0", "0/1/0 elite 2", "1/2/0 elite 0"}},
        {"a short reply", R"({"challengetimes":[3]})", {"0/1/1 0", "0/1/0 elite 3", "1/2/0 elite 0"}},
        {"a long reply", R"({"challengetimes":[1,2,3]})", {"0/1/1 0", "0/1/0 elite 1", "1/2/0 elite 2"}},
    };
    for (const TimesCase& c : cases) {
        SCOPED_TRACE(c.name);
        scene->showMaterialDetailDialogWithMaterialID(kLeaf, false);
        MaterialGetList* list = materialList();
        ASSERT_NE(list, nullptr);
        // The request carries the elite keys alone, in table order, and the reply is read in that
        // same order.
        EXPECT_EQ(sent(MSG_CHALLENGE_TIMES), std::vector<std::string>{R"({"stageidlist":[100,10200]})"});
        // No rows until the attempts are known, and the dialog waits.
        EXPECT_EQ(rowCount(list), 0);
        EXPECT_TRUE(dialogAs<MaterialDetailDialog>()->isBusy());
        queueReply(MSG_CHALLENGE_TIMES, c.reply);
        frames();
        EXPECT_EQ(rows(list), c.rows);
        EXPECT_EQ(rowCount(list), 3);
        auto* elite = dynamic_cast<ItemLevelBar*>(row(list, 1));
        ASSERT_NE(elite, nullptr);
        EXPECT_TRUE(elite->getIsElite());
        // Compares the widget with the row data, so a count that reached the data but not the bar
        // would be noticed.
        EXPECT_EQ(elite->eliteAttempts, list->getStageRows()[1].at("ChanllengeTime").asInt());
        EXPECT_FALSE(dialogAs<MaterialDetailDialog>()->isBusy());
        scene->removeAllLayer();
    }
}

TEST_F(MaterialGetListTest, AMaterialWithNoTableRowShowsAnEmptyListAndAsksNothing) {
    // The table is not empty but holds a row for another material, so this checks the lookup by
    // material id and not just an empty table.
    writeSources({{kCrystal, VariantList{101}, VariantList{100}}});
    scene->showMaterialDetailDialogWithMaterialID(kLeaf, false);
    MaterialGetList* list = materialList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->getStageRows().empty());
    EXPECT_EQ(rowCount(list), 0);
    EXPECT_TRUE(sent(MSG_CHALLENGE_TIMES).empty());
    // With nothing to ask, the list must stay idle; a waiting state would never end, because no
    // reply is coming.
    EXPECT_EQ(list->getNetState(), NET_LAYER_IDLE);
}

TEST_F(MaterialGetListTest, LuckyDrawAndEventRowsFollowTheStages) {
    writeSources({{kHeart, VariantList{101}, VariantList{}}});
    scene->showMaterialDetailDialogWithMaterialID(kHeart, false);
    MaterialGetList* list = materialList();
    ASSERT_NE(list, nullptr);
    // One stage row, then the lucky-draw bar, then the event bar: tags 0, 1 and 2.
    ASSERT_EQ(rowCount(list), 3);
    auto* lucky = dynamic_cast<ItemSummonBar*>(row(list, 1));
    auto* event = dynamic_cast<ItemSummonBar*>(row(list, 2));
    ASSERT_NE(lucky, nullptr);
    ASSERT_NE(event, nullptr);
    EXPECT_FALSE(lucky->getEventBar());
    EXPECT_TRUE(event->getEventBar());

    // The event row leads nowhere.
    opened().clear();
    sounds();
    list->itemPressed(event);
    EXPECT_TRUE(opened().empty());
    EXPECT_TRUE(sounds().empty());
    EXPECT_NE(materialList(), nullptr);

    // The lucky-draw row: the diamond summon page, which then draws.
    list->itemPressed(lucky);
    // The order matters: the summon page has to be open before it is told to draw.
    EXPECT_EQ(opened(), (std::vector<std::string>{"summon page 0", "summon message"}));
    EXPECT_EQ(sounds(), std::vector<std::string>{kOk});
    // The material detail goes away with the jump, so it does not stay over the summon page.
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(MaterialGetListTest, AStageRowWithTooLittleEnergyOpensOnlyTheEnergyDialog) {
    writeSources({{kLeaf, VariantList{101}, VariantList{}}});
    status({{"energy", 1}});
    // World 2 is set as a marker: the row belongs to world 0, so a jump that began before the
    // energy check would change it.
    AccountManager::sharedAccountManager()->setCurrentWorld(2);
    scene->showMaterialDetailDialogWithMaterialID(kLeaf, false);
    MaterialGetList* list = materialList();
    ASSERT_NE(list, nullptr);
    auto* stage = dynamic_cast<ItemLevelBar*>(row(list, 0));
    ASSERT_NE(stage, nullptr);
    // Guards the premise: if the level cost no more than the 1 energy given, the row would open
    // the stage and the checks below would test nothing.
    ASSERT_GT(stage->getLevelCost(), 1);
    opened().clear();
    sounds();
    list->itemPressed(stage);
    EXPECT_EQ(opened(), std::vector<std::string>{"energy dialog from battle"});
    EXPECT_EQ(sounds(), std::vector<std::string>{kCancel});
    EXPECT_EQ(AccountManager::sharedAccountManager()->getCurrentWorld(), 2);
    // -1 means that no material is remembered for the return, so a refused row leaves no trace for
    // a later battle.
    EXPECT_EQ(AdventureManager::getInstance()->getAdvBackMaterialID(), -1);
}

TEST_F(MaterialGetListTest, ANormalRowOpensTheStageOfItsWorldAndRemembersTheMaterial) {
    // Key 10201 is world 1, stage 2, level 1, which is where the stage page below must stand.
    writeSources({{kLeaf, VariantList{10201}, VariantList{}}});
    status({{"energy", 30}});
    scene->showMaterialDetailDialogWithMaterialID(kLeaf, false);
    MaterialGetList* list = materialList();
    ASSERT_NE(list, nullptr);
    opened().clear();
    list->itemPressed(dynamic_cast<IconTouchItem*>(row(list, 0)));
    EXPECT_EQ(AccountManager::sharedAccountManager()->getCurrentWorld(), 1);
    // The home page is recorded, yet the stage layer is the page at the end, so the jump goes
    // through home and then on to the stage.
    EXPECT_EQ(opened(), std::vector<std::string>{"home"});
    auto* stage = dynamic_cast<StageLayer*>(page());
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getStageType(), STAGE_TYPE_NORMAL);
    EXPECT_EQ(stage->getWorld(), 1);
    EXPECT_EQ(stage->getStage(), 2);
    EXPECT_EQ(dialog(), nullptr);
    // One of the two return ids is set, depending on the detail the list belongs to. Here it is
    // the material, and the equipment id stays at -1.
    EXPECT_EQ(AdventureManager::getInstance()->getAdvBackMaterialID(), kLeaf);
    EXPECT_EQ(AdventureManager::getInstance()->getAdvBackEquipID(), -1);
}

TEST_F(MaterialGetListTest, AnEliteRowFromAnEquipmentDetailOpensTheEliteStageAndRemembersThePiece) {
    // Material 14 makes equipment 3, so its sources are listed in that piece's detail. Key 10300
    // is world 1, stage 3, level 0, given as an elite key.
    writeSources({{kClawPiece, VariantList{}, VariantList{10300}}});
    status({{"energy", 30}, {"equiplist", VariantList{VariantList{101, 3}}}});
    scene->showEquipDetailDialogByEquipListID(0, -1);
    auto* detail = dialogAs<EquipmentDetailLayer>();
    ASSERT_NE(detail, nullptr);
    MaterialGetList* list = detail->getGetList();
    // The reply has to be handled before the row is used, because the list builds no rows until
    // the attempts are known.
    queueReply(MSG_CHALLENGE_TIMES, R"({"challengetimes":[2]})");
    frames();
    ASSERT_NE(dynamic_cast<ItemLevelBar*>(row(list, 0)), nullptr);
    opened().clear();
    // Holding a row leads to its stage just as a tap does in the test before.
    list->itemHold(dynamic_cast<IconTouchItem*>(row(list, 0)));
    EXPECT_EQ(opened(), std::vector<std::string>{"home"});
    // The elite map stores its world as the current one; the pop-up replaces it.
    EXPECT_EQ(AccountManager::sharedAccountManager()->getCurrentWorld(), 101);
    auto* stage = dynamic_cast<StageLayer*>(page());
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->getStageType(), STAGE_TYPE_ELITE);
    // The stage layer reports the plain world 1, although the account's current world is 101 at
    // this point.
    EXPECT_EQ(stage->getWorld(), 1);
    EXPECT_EQ(stage->getStage(), 3);
    // What is remembered is the equipment id 3, not the unique id 101, the list id 0 or the
    // material 14.
    EXPECT_EQ(AdventureManager::getInstance()->getAdvBackEquipID(), 3);
}

TEST_F(MaterialGetListTest, TheScrollBarDragClampsToTheTrackAndTheThumbFollowsTheList) {
    // Fifteen keys, from 0 to 402, so that the list has enough rows to scroll.
    VariantList keys;
    for (int level = 0; level < 3; ++level)
        for (int stage = 0; stage < 5; ++stage) keys.push_back(stage * 100 + level);
    writeSources({{kLeaf, keys, VariantList{}}});
    scene->showMaterialDetailDialogWithMaterialID(kLeaf, false);
    MaterialGetList* list = materialList();
    ASSERT_NE(list, nullptr);
    // Lets the list and its bar settle before the thumb's limits are read.
    frames();
    engine::Node* track = list->getChildByTag(MaterialGetList::kTrackTag);
    engine::Node* thumb = list->getChildByTag(MaterialGetList::kThumbTag);
    const float top = list->getThumbTop();
    const float bottom = list->getThumbBottom();
    ASSERT_GT(top, bottom);
    // The track spans indent beyond both limits.
    const float x = track->getPositionX();
    // The thumb's limits are in the list's own space and touches are in world space, hence the
    // conversion. The point lies 4 below the lower limit but still on the track, so the thumb
    // stops at bottom and the list is at its end.
    app.touchBegan(list->convertToWorldSpace(engine::Vec2(x, bottom - 4)));
    EXPECT_FLOAT_EQ(thumb->getPositionY(), bottom);
    EXPECT_NEAR(list->getListNode()->getContentPercent(), 1.0f, 1e-4);
    app.touchMoved(list->convertToWorldSpace(engine::Vec2(x, top + 4)));
    EXPECT_FLOAT_EQ(thumb->getPositionY(), top);
    // Halfway between the limits must give half of the content: the percent runs in a straight
    // line from 0 at the top to 1 at the bottom.
    app.touchMoved(list->convertToWorldSpace(engine::Vec2(x, (top + bottom) / 2)));
    EXPECT_NEAR(list->getListNode()->getContentPercent(), 0.5f, 1e-4);
    // The drag ends here, so that the next part tests the other direction, with the list moving
    // the thumb.
    app.touchEnded(list->convertToWorldSpace(engine::Vec2(x, (top + bottom) / 2)));

    // Scrolled by itself, the list takes the thumb along on the next frame.
    list->getListNode()->setContentPercet(1.0f);
    frames(1);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), bottom);
}

}  // namespace
