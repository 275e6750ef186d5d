// The material detail: display and slot variants, fuse-piece counts, putting
// into a slot with 4013, the preview of what a piece makes.

#include "EquipmentFixture.h"

using namespace equiptest;

namespace {

constexpr int kLeaf = 0;        // a common material
constexpr int kLargeHeart = 7;  // a fuse piece of 10

class MaterialDetailTest : public EquipmentTest {
protected:
    void SetUp() override {
        EquipmentTest::SetUp();
        // With no elite sources the dialog's where-to-get list asks the server nothing. Otherwise
        // the dialog would be busy until an answer came, and these tests queue none for it.
        writeSources({});
    }
    MaterialDetailDialog* detail() { return dialogAs<MaterialDetailDialog>(); }
    // False both for a hidden node and for one that does not exist, so a false result alone does
    // not prove that the layout has the node.
    static bool shown(engine::Node* parent, int tag) {
        engine::Node* node = parent ? parent->getChildByTag(tag) : nullptr;
        return node && node->isVisible();
    }
};

// One owned count and what the dialog must show for it. ready, shortNode and missing are the
// visibility of the nodes tagged 15, 16 and 14.
struct DisplayCase {
    const char* name;
    int material;
    int owned;
    const char* timeline;
    bool ready, shortNode, missing;
    const char* missingText;
};

TEST_F(MaterialDetailTest, TheDisplayShowsTheOwnedCountAndForAFusePieceWhatAFuseStillNeeds) {
    // A fuse takes 10 pieces: with 7 owned 3 are missing, and with 12 none are, so the text is "0"
    // and not a negative number. The common material has the same "0" in its hidden label.
    const DisplayCase cases[] = {
        {"a common material", kLeaf, 4, "arrange_display", false, false, false, "0"},
        {"a fuse piece short of a fuse", kLargeHeart, 7, "arrange_display_piece", false, true, true, "3"},
        {"a fuse piece enough for a fuse", kLargeHeart, 12, "arrange_display_piece", true, false, false, "0"},
    };
    for (const DisplayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The material list has a single row, so list id 0 in the next call is this case's
        // material.
        status({{"materiallist", VariantList{VariantList{c.material, c.owned}}}});
        scene->showMaterialDetailDialog(0, false);
        MaterialDetailDialog* shownDialog = detail();
        ASSERT_NE(shownDialog, nullptr);
        EXPECT_EQ(shownDialog->getMaterialID(), c.material);
        EXPECT_EQ(lastTimeline(shownDialog), c.timeline);
        EXPECT_EQ(label(shownDialog, 13), std::to_string(c.owned));
        EXPECT_EQ(shown(shownDialog, 15), c.ready);
        EXPECT_EQ(shown(shownDialog, 16), c.shortNode);
        EXPECT_EQ(shown(shownDialog, 14), c.missing);
        EXPECT_EQ(label(shownDialog, 14), c.missingText);
        // Closes the dialog, so that the next case is checked on a new one.
        shownDialog->okPress(nullptr);
    }
}

TEST_F(MaterialDetailTest, ASlotDialogPutsAtMostWhatIsOwnedBeforeTheServerAnswers) {
    status({{"materiallist", VariantList{VariantList{kLeaf, 3}}}, {"petlist", VariantList{animal(0, 11)}}});
    // The tutorial is told to expect one trigger during the put; allCame() below confirms that it
    // arrived.
    tutorial.setRunning(true);
    tutorial.expect({TutorialTrigger{0, 1}});
    PlayerManager* player = PlayerManager::getInstance();
    // The slot starts with 1 so that the result tells adding from overwriting: 1 + 3 gives 4,
    // while an overwrite would give 3.
    player->setAnimalSlotCountlByListID(0, 2, 1);
    scene->showAnimalDetailDialogByListID(0, 1, 1);
    engine::Node* animalDetail = dialog();
    // Five are asked for and three are owned, so the dialog's count is cut to 3, and that same
    // number goes into the label, the slot and the message.
    scene->showMaterialDialog(0, kLeaf, 2, 5);
    MaterialDetailDialog* slot = detail();
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->getType(), 1);
    EXPECT_EQ(lastTimeline(slot), "arrange_normal");
    EXPECT_EQ(slot->getCount(), 3);
    EXPECT_EQ(label(slot, 1), "3");

    sounds();
    slot->equipPress(nullptr);
    // These values are read before any reply is queued: the client changes its own slot and stock
    // at once and does not wait for the server.
    EXPECT_EQ(player->getAnimalSlotCountByListID(0, 2), 4);
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(kLeaf), 0);
    // The message names the animal by its unique id 11, not by the list id 0 that the dialog was
    // opened with.
    EXPECT_EQ(sent(MSG_PUT_SLOT_MATERIAL), std::vector<std::string>{R"({"count":3,"petid":11,"slotid":2})"});
    // The confirm sound is held back until the answer, where the last check of this test finds it.
    EXPECT_TRUE(sounds().empty());
    // Waiting: a second press sends nothing and changes nothing.
    slot->equipPress(nullptr);
    // The OK button is blocked as well while the answer is pending, so the dialog cannot be closed
    // before the reply reaches it.
    slot->okPress(nullptr);
    EXPECT_TRUE(sent(MSG_PUT_SLOT_MATERIAL).empty());
    EXPECT_EQ(player->getAnimalSlotCountByListID(0, 2), 4);
    EXPECT_EQ(detail(), slot);

    queueReply(MSG_PUT_SLOT_MATERIAL, "{}");
    frames();
    EXPECT_TRUE(tutorial.allCame());
    // The dialog closes on the reply and uncovers the same animal detail node that was open before
    // it.
    EXPECT_EQ(dialog(), animalDetail);
    EXPECT_EQ(sounds(), std::vector<std::string>{kOk});
}

TEST_F(MaterialDetailTest, AnErrnoReplyToTheSlotKeepsTheLocalChangeAndTheDialog) {
    status({{"materiallist", VariantList{VariantList{kLeaf, 3}}}, {"petlist", VariantList{animal(0, 11)}}});
    scene->showMaterialDialog(0, kLeaf, 0, 2);
    MaterialDetailDialog* slot = detail();
    ASSERT_NE(slot, nullptr);
    slot->equipPress(nullptr);
    // An errno reply leaves the dialog open and does not undo the put: the slot keeps its 2, and 3
    // - 2 leaves 1 in stock.
    queueReply(MSG_PUT_SLOT_MATERIAL, R"({"errno":5})");
    frames();
    EXPECT_EQ(detail(), slot);
    EXPECT_EQ(PlayerManager::getInstance()->getAnimalSlotCountByListID(0, 0), 2);
    EXPECT_EQ(PlayerManager::getInstance()->getCountOfMaterialByMaterialID(kLeaf), 1);
}

TEST_F(MaterialDetailTest, TheDisplayVariantPutsNothingIntoASlot) {
    status({{"materiallist", VariantList{VariantList{kLeaf, 3}}}, {"petlist", VariantList{animal(0, 11)}}});
    scene->showMaterialDetailDialogWithMaterialID(kLeaf, false);
    ASSERT_NE(detail(), nullptr);
    // The handler is called directly, whatever buttons this variant shows. With no slot to fill it
    // must send nothing and leave the stock at 3.
    detail()->equipPress(nullptr);
    EXPECT_TRUE(sent(MSG_PUT_SLOT_MATERIAL).empty());
    EXPECT_EQ(PlayerManager::getInstance()->getCountOfMaterialByMaterialID(kLeaf), 3);
}

TEST_F(MaterialDetailTest, ThePreviewOpensWhatThePieceMakesOverTheMaterialDetail) {
    // Material 14 makes equipment 3 (a weapon of set 0); material 8 is made
    // an animal piece of kind 0; material 0 is neither.
    patchRow("MaterialList.plist", 8, {{"Name", "AnimalPiece_bramblefox"}});
    struct Case {
        int material;
        std::vector<std::string> opened;
        const char* dialogClass;
    };
    const Case cases[] = {
        {14, {}, "EquipmentDetailLayer"},
        {8, {"animal preview of kind 0"}, "AnimalDetailLayer"},
        {kLeaf, {}, "MaterialDetailDialog"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.material);
        scene->showMaterialDetailDialogWithMaterialID(c.material, false);
        MaterialDetailDialog* material = detail();
        ASSERT_NE(material, nullptr);
        sounds();
        opened().clear();
        material->previewPress(nullptr);
        // The confirm sound is expected in all three cases, including the one where nothing opens.
        EXPECT_EQ(sounds(), std::vector<std::string>{kOk});
        EXPECT_EQ(opened(), c.opened);
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(UIScene::classNameOf(*dialog()), c.dialogClass);
        // Runs for material 14 alone, since the cast gives null for the other two dialogs.
        if (auto* equipment = dialogAs<EquipmentDetailLayer>()) {
            EXPECT_EQ(equipment->getEquipmentID(), 3);
            EXPECT_EQ(equipment->getType(), 4);
            EXPECT_TRUE(equipment->getFromDialog());
            EXPECT_EQ(lastTimeline(equipment->getSetPanel()), "arrange_none");
            // The material detail is parked under the equipment detail and not destroyed, so it
            // can come back when the upper dialog closes.
            EXPECT_EQ(scene->getParkedDialogCount(), 1u);
        }
        // Takes the dialogs down between cases, so that a parked one does not count in the next.
        scene->removeAllLayer();
    }
}

TEST_F(MaterialDetailTest, APieceThatNamesNoKnownEquipmentOpensNothing) {
    // The name has the form of an equipment piece, but its ending matches no equipment. The
    // preview must then leave the current dialog in place and park nothing.
    patchRow("MaterialList.plist", kLeaf, {{"Name", "EquipPiece_lost"}});
    scene->showMaterialDetailDialogWithMaterialID(kLeaf, false);
    MaterialDetailDialog* material = detail();
    ASSERT_NE(material, nullptr);
    sounds();
    material->previewPress(nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{kOk});
    EXPECT_EQ(detail(), material);
    EXPECT_EQ(scene->getParkedDialogCount(), 0u);
}

}  // namespace
