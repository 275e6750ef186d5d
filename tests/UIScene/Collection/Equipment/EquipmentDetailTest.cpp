// The equipment picker and the equipment detail: the set mask and panel,
// the toggle, equipping and unequipping with 4003, cancel by variant and the
// picker's own list.

#include "Core/Widgets/EquipIconItem.h"
#include "EquipmentFixture.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/ui/ToggleMenuItem.h"

using namespace equiptest;

namespace {

class EquipmentDetailTest : public EquipmentTest {
protected:
    void SetUp() override {
        EquipmentTest::SetUp();
        // No piece's material is won anywhere: the lists stay idle.
        writeSources({});
        // The expected ids below rest on this player: animal 0, with unique id 11, wears 101 and
        // 102 in slots 0 and 1 and nothing in slot 2, and animal 1 wears 105 in slot 0. List ids
        // 0, 1, 2 and 4 are the pieces 101, 102, 103 and 105.
        dressedPlayer();
    }
    // Looks the dialog up on each call, so the answer changes once a cancel or a reply replaces
    // it.
    EquipmentDetailLayer* detail() { return dialogAs<EquipmentDetailLayer>(); }
    WareHouseLayerEquipmentTarget* picker() { return dynamic_cast<WareHouseLayerEquipmentTarget*>(page()); }
};

struct MaskCase {
    const char* name;
    int listID;
    int animalListID;  // -1: read-only from the inventory
    // In these tests 2 is a worn piece that can be taken off, 3 a candidate to equip and 4 a
    // read-only view.
    int type;
    // Whether there is a toggle to the set panel; a piece in no set has none.
    bool toggle;
    const char* setTimeline;
    // Set positions 0 to 2 whose icon is filled.
    std::vector<int> iconsShown;
};

TEST_F(EquipmentDetailTest, TheSetPanelShowsThePiecesOfTheMaskBuiltFromWornPiecesOrThePieceAlone) {
    // In the third case animal 0 wears set pieces 0 and 1 and the candidate is piece 2, so all
    // three icons fill. In the fourth, animal 1 wears piece 0 and is offered piece 1. The
    // read-only case counts the piece alone, even though animal 0 also wears piece 1.
    const MaskCase cases[] = {
        {"a piece in no set", 3, -1, 4, false, "", {}},
        {"a worn weapon of a set, read-only", 0, -1, 4, true, "arrange_none", {0}},
        {"two worn pieces and the third as candidate", 2, 0, 3, true, "arrange_3set", {0, 1, 2}},
        {"one worn piece and a second as candidate", 1, 1, 3, true, "arrange_2set", {0, 1}},
    };
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The read-only call takes no type, so for these cases 4 is purely an expected result.
        if (c.animalListID < 0)
            scene->showEquipDetailDialogByEquipListID(c.listID, -1);
        else
            scene->showEquipDetailDialogByEquipListID(c.listID, c.animalListID, c.type, false);
        EquipmentDetailLayer* shown = detail();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->getType(), c.type);
        EXPECT_EQ(shown->getToggle() != nullptr, c.toggle);
        EXPECT_TRUE(shown->getGetList()->isVisible());
        EXPECT_FALSE(shown->getSetPanel()->isVisible());
        // The panel is still hidden here, yet its timeline and icons are already set, so the
        // toggle has only to show it.
        EXPECT_EQ(lastTimeline(shown->getSetPanel()), c.setTimeline);
        // The set's pieces are equipment 3, 4, 5 (order ids 4, 5, 6).
        for (int k = 0; k < 3; ++k) {
            auto* icon = dynamic_cast<EquipIconItem*>(shown->getSetPanel()->getChildByTag(k));
            ASSERT_NE(icon, nullptr);
            const bool expected = std::find(c.iconsShown.begin(), c.iconsShown.end(), k) != c.iconsShown.end();
            // A filled icon k has order id 4 + k, so the third shows 6; an icon outside the mask
            // has 0.
            EXPECT_EQ(icon->getOrderID(), expected ? 4 + k : 0) << "icon " << k;
        }
        // Closes the detail so that the next case starts without one.
        shown->cancelPress(nullptr);
    }
}

TEST_F(EquipmentDetailTest, TheLabelsComeFromTheEquipmentRowAndTheSetBonusesFromItsEffects) {
    writeTable("LocalizationList.plist", VariantMap{{"EQ_NAME", VariantMap{{"en", "Storm Claw"}}},
                                                    {"EQ_LINE_1", VariantMap{{"en", "Forged in the storm."}}},
                                                    {"BONUS_A1", VariantMap{{"en", "two pieces: attack"}}},
                                                    {"BONUS_A2", VariantMap{{"en", "+30"}}},
                                                    {"BONUS_B1", VariantMap{{"en", "three pieces: life"}}},
                                                    {"BONUS_B2", VariantMap{{"en", "+250"}}}});
    // List id 0 is a piece of equipment 3, so this row feeds the labels read below. The tables
    // must be changed before the detail opens, because no frame is stepped between opening and
    // checking.
    patchRow("EquipmentList.plist", 3,
             {{"SellPrice", 450},
              {"NameDesc", "EQ_NAME"},
              {"DescLine1", "EQ_LINE_1"},
              {"AttributeString", VariantList{"ATK_KEY", "+30", "", "x"}}});
    // Set rows 0 and 1 hold the bonuses for two and three pieces; their two lines each fill panel
    // labels 3 and 4, then 5 and 6.
    patchRow("EquipmentSetList.plist", 0, {{"DescLine1", "BONUS_A1"}, {"DescLine2", "BONUS_A2"}});
    patchRow("EquipmentSetList.plist", 1, {{"DescLine1", "BONUS_B1"}, {"DescLine2", "BONUS_B2"}});
    scene->showEquipDetailDialogByEquipListID(0, -1);
    EquipmentDetailLayer* shown = detail();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(label(shown, 0), "450");
    EXPECT_EQ(label(shown, 1), "Storm Claw");
    EXPECT_EQ(label(shown, 4), "Forged in the storm.");
    // Attribute lines are shown as the table has them.
    EXPECT_EQ(label(shown, 6), "ATK_KEY");
    // Attribute entry i goes to label 6 + i: entry 1 is at 7 and entry 3 at 9.
    EXPECT_EQ(label(shown, 7), "+30");
    EXPECT_EQ(label(shown, 9), "x");
    SetEquipLayer* panel = shown->getSetPanel();
    EXPECT_EQ(label(panel, 3), "two pieces: attack");
    EXPECT_EQ(label(panel, 4), "+30");
    EXPECT_EQ(label(panel, 5), "three pieces: life");
    EXPECT_EQ(label(panel, 6), "+250");
}

TEST_F(EquipmentDetailTest, TheToggleSwapsThePanelsAndStopsTheHiddenListsTouches) {
    scene->showEquipDetailDialogByEquipListID(0, -1);
    EquipmentDetailLayer* shown = detail();
    ASSERT_NE(shown, nullptr);
    MaterialGetList* list = shown->getGetList();
    frames();
    // A press on the list's track moves its thumb while the list is shown.
    engine::Node* track = list->getChildByTag(MaterialGetList::kTrackTag);
    engine::Node* thumb = list->getChildByTag(MaterialGetList::kThumbTag);
    // Touches are given in world coordinates, so both ends of the thumb's travel are converted
    // from the list's own space. Pressing the bottom first gives the later presses at the top a
    // visible effect to cause or to miss.
    const engine::Vec2 bottom = list->convertToWorldSpace(engine::Vec2(track->getPositionX(), list->getThumbBottom()));
    const engine::Vec2 top = list->convertToWorldSpace(engine::Vec2(track->getPositionX(), list->getThumbTop()));
    app.touchBegan(bottom);
    app.touchEnded(bottom);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), list->getThumbBottom());
    // Drops the sounds so far, so that the check after the toggle sees its effect alone.
    sounds();

    shown->togglePress(nullptr);
    EXPECT_TRUE(shown->getSetShown());
    EXPECT_TRUE(shown->getSetPanel()->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(sounds(), std::vector<std::string>{kOk});
    list->setVisible(true);  // even when drawn, the paused list takes no touch
    app.touchBegan(top);
    app.touchEnded(top);
    // The thumb stays at the bottom although the list is visible, so it is the pause and not the
    // hiding that blocks the touch.
    EXPECT_FLOAT_EQ(thumb->getPositionY(), list->getThumbBottom());
    // Hidden again by hand, so that the second toggle has to make the list visible itself.
    list->setVisible(false);

    shown->togglePress(nullptr);
    EXPECT_FALSE(shown->getSetShown());
    EXPECT_FALSE(shown->getSetPanel()->isVisible());
    EXPECT_TRUE(list->isVisible());
    // The same press at the top now moves the thumb, which shows that the earlier one was aimed
    // correctly and was held back by the pause.
    app.touchBegan(top);
    app.touchEnded(top);
    EXPECT_FLOAT_EQ(thumb->getPositionY(), list->getThumbTop());
}

TEST_F(EquipmentDetailTest, ButtonsWaitForTheWhereToGetListsReply) {
    // Equipment 3's material is won at one elite stage: the list asks 5022.
    writeSources({{14, VariantList{}, VariantList{200}}});
    scene->showEquipDetailDialogByEquipListID(4, 0, 3, false);
    EquipmentDetailLayer* shown = detail();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(sent(MSG_CHALLENGE_TIMES), std::vector<std::string>{R"({"stageidlist":[200]})"});
    EXPECT_TRUE(shown->isBusy());
    sounds();
    ASSERT_NE(shown->getToggle(), nullptr);
    // Goes through the menu item instead of togglePress because activating flips the item's own
    // index. The index must read 0 afterwards, or the button would disagree with the panel shown.
    shown->getToggle()->activate();
    shown->equipPress(nullptr);
    shown->cancelPress(nullptr);
    EXPECT_FALSE(shown->getSetShown());
    EXPECT_EQ(shown->getToggle()->getSelectedIndex(), 0u);
    EXPECT_TRUE(sent(MSG_CHANGE_EQUIP).empty());
    // Cancel is refused as well: the same detail is still open.
    EXPECT_EQ(detail(), shown);
    EXPECT_TRUE(sounds().empty());

    // One count answers the one stage asked for; once it is handled the buttons work.
    queueReply(MSG_CHALLENGE_TIMES, R"({"challengetimes":[1]})");
    frames();
    EXPECT_FALSE(shown->isBusy());
    shown->equipPress(nullptr);
    // Reading sent() also empties it, so the empty result further down means that no second
    // request went out.
    EXPECT_EQ(sent(MSG_CHANGE_EQUIP).size(), 1u);
    // And while its own request is out.
    shown->equipPress(nullptr);
    shown->togglePress(nullptr);
    EXPECT_TRUE(sent(MSG_CHANGE_EQUIP).empty());
    EXPECT_FALSE(shown->getSetShown());
}

struct ChangeCase {
    const char* name;
    int listID;
    // The dialog variant, not the "type" inside the body, which is the slot index from 0 to 2.
    int type;
    // The complete request text. "newequipid" is a unique id, or -1 to take the piece off, and
    // "petid" is the animal's unique id, not its list id.
    const char* body;
    // Unique ids worn afterwards: animal 0 slots 0..2, then animal 1 slot 0.
    std::vector<int> worn;
};

TEST_F(EquipmentDetailTest, A4003ReplyAppliesTheChangeAndReturnsToTheAnimalsEquipPanel) {
    const ChangeCase cases[] = {
        {"equip a free piece", 2, 3, R"({"newequipid":103,"petid":11,"type":2})", {101, 102, 103, 105}},
        {"unequip the worn shield", 1, 2, R"({"newequipid":-1,"petid":11,"type":1})", {101, -1, -1, 105}},
        {"equip the piece another animal wears", 4, 3, R"({"newequipid":105,"petid":11,"type":0})", {105, 102, -1, -1}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case changes what is worn, so the player is set up afresh before the next one.
        dressedPlayer();
        scene->showEquipDetailDialogByEquipListID(c.listID, 0, c.type, false);
        ASSERT_NE(detail(), nullptr);
        sounds();
        if (c.type == 3)
            detail()->equipPress(nullptr);
        else
            detail()->unEquipPress(nullptr);
        EXPECT_EQ(sent(MSG_CHANGE_EQUIP), std::vector<std::string>{c.body});
        // The press itself is silent; the OK sound is heard only once the reply has been applied.
        EXPECT_TRUE(sounds().empty());
        // Cleared so that the later check sees just the dialog opened on the way back.
        opened().clear();
        queueReply(MSG_CHANGE_EQUIP, "{}");
        frames();
        // Both animals are read because a piece can change owner: in the last case 105 replaces
        // 101 on animal 0, and animal 1 is left with -1 in slot 0.
        EXPECT_EQ((std::vector<int>{wornUniqueID(0, 0), wornUniqueID(0, 1), wornUniqueID(0, 2), wornUniqueID(1, 0)}),
                  c.worn);
        EXPECT_EQ(sounds(), std::vector<std::string>{kOk});
        auto* inventory = dynamic_cast<WareHouseLayerGeneral*>(page());
        ASSERT_NE(inventory, nullptr);
        EXPECT_EQ(inventory->getCurrentMode(), 0);
        // The return goes to the animal that was being dressed, with its detail open over the
        // animal inventory.
        EXPECT_EQ(opened(), std::vector<std::string>{"animal 0 mode 1 panel 2"});
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(UIScene::classNameOf(*dialog()), "AnimalDetailLayer");
    }
}

TEST_F(EquipmentDetailTest, AnErrnoReplyLeavesThePlayerAsItWas) {
    scene->showEquipDetailDialogByEquipListID(4, 0, 3, false);
    ASSERT_NE(detail(), nullptr);
    detail()->equipPress(nullptr);
    // The errno is 0 and the reply still counts as a failure, so its presence matters and not its
    // value.
    queueReply(MSG_CHANGE_EQUIP, R"({"errno":0})");
    frames();
    EXPECT_EQ(wornUniqueID(0, 0), 101);
    // The piece belongs to animal 1, so a change applied by mistake would show on either animal.
    EXPECT_EQ(wornUniqueID(1, 0), 105);
    EXPECT_EQ(UIScene::classNameOf(*dialog()), "EquipmentDetailLayer");
    // The detail stays open and does not fall back to idle after the error.
    EXPECT_NE(detail()->getNetState(), NET_DIALOG_IDLE);
}

TEST_F(EquipmentDetailTest, CancelGoesBackByVariant) {
    // Worn piece: back to the animal's equip panel.
    scene->showEquipDetailDialogByEquipListID(1, 0, 2, false);
    opened().clear();
    detail()->cancelPress(nullptr);
    EXPECT_EQ(opened(), std::vector<std::string>{"animal 0 mode 1 panel 2"});
    // Only the last effect is compared, so earlier sounds do not matter.
    EXPECT_EQ(sounds().back(), kCancel);

    // Candidate: back to the picker it came from.
    scene->showWareHouseEquipmentTargetLayer(2, 0);
    WareHouseLayerEquipmentTarget* list = picker();
    ASSERT_NE(list, nullptr);
    // The detail opens over the picker, which is paused but kept; cancel must resume that same
    // object and not build a new one.
    scene->showEquipDetailDialogByEquipListID(2, 0, 3, false);
    ASSERT_NE(detail(), nullptr);
    EXPECT_TRUE(list->isPaused());
    detail()->cancelPress(nullptr);
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(picker(), list);
    EXPECT_FALSE(list->isPaused());

    // Over a parked dialog: back to that dialog.
    scene->showAnimalDetailDialogByListID(1, 1, 2);
    engine::Node* parked = dialog();
    // Opened by equipment id, not list id. Equipment 5 is the third piece of the set, hence bit 2
    // in the mask, and the last argument keeps the dialog underneath.
    scene->showEquipDetailDialogByEquipID(5, 4, 0b100, true);
    ASSERT_NE(detail(), nullptr);
    EXPECT_TRUE(detail()->getFromDialog());
    detail()->cancelPress(nullptr);
    // Compares pointers, so a newly built animal dialog would not pass.
    EXPECT_EQ(dialog(), parked);
}

TEST_F(EquipmentDetailTest, ThePickerListsThePiecesOfItsTypeMarkingEveryWornOne) {
    // The arguments are the slot type and the list id of the animal to dress.
    scene->showWareHouseEquipmentTargetLayer(0, 0);
    WareHouseLayerEquipmentTarget* list = picker();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getCurrentMode(), WareHouseLayerGeneral::kEquip);
    EXPECT_EQ(list->getScrollBarIndent(), 10);
    // Weapons: list ids 0 (worn here), 3 (free), 4 (worn by animal 1).
    EXPECT_EQ(list->getEquipList(), (VariantList{0, 3, 4}));
    const char* timelines[] = {"arrange_normal_use", "arrange_normal", "arrange_normal_use"};
    for (int tag = 0; tag < 3; ++tag) {
        auto* cell = dynamic_cast<WareHouseItemEquip*>(list->getGrid()->getItemByTag(tag));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getListID(), list->getEquipList()[tag].asInt());
        // Worn pieces are marked by the timeline alone; this flag stays false even for them.
        EXPECT_FALSE(cell->getIsUse());
        EXPECT_EQ(lastTimeline(cell), timelines[tag]) << tag;
    }
    std::vector<int> ids;
    for (const Variant& entry : list->getSortArray()) ids.push_back(entry.at("ListID").asInt());
    // Tag 0 holds list id 0 while the sort array starts with 4, so a cell's tag is not its place
    // in the sort order.
    EXPECT_EQ(ids, (std::vector<int>{4, 3, 0}));

    // Rarity: equipment 3 (rarity 3) before equipment 0 (rarity 1), saved
    // as the equipment order.
    list->orderSelected(0);
    ids.clear();
    for (const Variant& entry : list->getSortArray()) ids.push_back(entry.at("ListID").asInt());
    // List ids 0 and 4 are both equipment 3 and tie on rarity, so only the last place is checked.
    EXPECT_EQ(ids.back(), 3);
    EXPECT_EQ(AccountManager::sharedAccountManager()->getEquipSort(), 0);
}

TEST_F(EquipmentDetailTest, ThePickersTapOffersThePieceAndItsHoldShowsItReadOnly) {
    scene->showWareHouseEquipmentTargetLayer(2, 0);
    WareHouseLayerEquipmentTarget* list = picker();
    ASSERT_NE(list, nullptr);
    // The first cell for slot 2 is list id 2, the free piece with unique id 103.
    auto* cell = dynamic_cast<WareHouseItemEquip*>(list->getGrid()->getItemByTag(0));
    ASSERT_NE(cell, nullptr);
    sounds();
    list->itemPressed(cell);
    ASSERT_NE(detail(), nullptr);
    EXPECT_EQ(detail()->getType(), 3);
    EXPECT_EQ(detail()->getUniqueID(), 103);
    EXPECT_EQ(detail()->getAnimalListID(), 0);
    EXPECT_EQ(lastTimeline(detail()), "arrange_equip");
    EXPECT_TRUE(sounds().empty());
    // Closes the offered detail before the hold, so that the two gestures are checked one at a
    // time.
    detail()->cancelPress(nullptr);

    list->itemHold(cell);
    ASSERT_NE(detail(), nullptr);
    // The hold opens the same piece as type 4, and the timeline differs from the tap's
    // "arrange_equip".
    EXPECT_EQ(detail()->getType(), 4);
    EXPECT_EQ(lastTimeline(detail()), "arrange_normal");
    detail()->cancelPress(nullptr);
}

TEST_F(EquipmentDetailTest, ThePickersCellsKeepTheirPiecesWhenADetailCloses) {
    scene->showWareHouseEquipmentTargetLayer(0, 0);
    WareHouseLayerEquipmentTarget* list = picker();
    ASSERT_NE(list, nullptr);
    // Tag 1 is list id 3, a free weapon of equipment 0. The cell is fetched before the detail
    // opens, so the checks after closing look at the same object and would notice emptied
    // contents.
    auto* cell = dynamic_cast<WareHouseItemEquip*>(list->getGrid()->getItemByTag(1));
    ASSERT_NE(cell, nullptr);
    list->itemHold(cell);
    detail()->cancelPress(nullptr);
    EXPECT_EQ(cell->getListID(), 3);
    // Equipment 0 has order id 1.
    EXPECT_EQ(cell->getIconItem()->getOrderID(), 1);
}

TEST_F(EquipmentDetailTest, ClosingThePickerReturnsToTheAnimalsEquipPanelSilently) {
    // Uses animal 1, so that a return that simply fell back to animal 0 would fail the check
    // below.
    scene->showWareHouseEquipmentTargetLayer(1, 1);
    ASSERT_NE(picker(), nullptr);
    // Sounds and opened dialogs up to here are discarded, leaving only what closing causes.
    sounds();
    opened().clear();
    picker()->closePress(nullptr);
    auto* inventory = dynamic_cast<WareHouseLayerGeneral*>(page());
    ASSERT_NE(inventory, nullptr);
    // The cast above would also accept a derived class, so the exact class name is compared to be
    // sure that the plain inventory came back.
    EXPECT_EQ(UIScene::classNameOf(*inventory), "WareHouseLayerGeneral");
    EXPECT_EQ(inventory->getCurrentMode(), 0);
    EXPECT_EQ(opened(), std::vector<std::string>{"animal 1 mode 1 panel 2"});
    EXPECT_TRUE(sounds().empty());
}

}  // namespace
