// The inventory page: material stacks, picks and their marks, sorting,
// stepping, the order picker, the fuse books and the fuse replies.

#include <functional>

#include "CollectionFixture.h"
#include "Core/AccountManager.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/ClipBar.h"
#include "Core/Widgets/EquipIconItem.h"
#include "UIScene/AnimalCardLayer.h"
#include "UIScene/Collection/FuseItem.h"
#include "UIScene/Collection/WareHouseOrderSelectLayer.h"
#include "engine/platform/PlistReader.h"
#include "engine/ui/MenuItem.h"

using namespace collectiontest;

namespace {

constexpr int kFuseMaterial0 = 8;  // animal 0 needs 30 of it

// The number given to openInventory is the mode of the page: 0 animals, 1 equipment, 2 materials,
// 3 the fuse book of the animals and 4 that of the equipment. Cells are found by their tag, which
// in the first two modes is the list id.
class InventoryTest : public CollectionTest {
protected:
    // Six animals of kinds 0, 1, 2, 0, 1, 2 with unique ids 11..16; the one
    // with id 12 stands in team 0.
    void sixAnimals() {
        VariantList pets;
        for (int i = 0; i < 6; ++i) pets.push_back(animal(i % 3, 11 + i));
        // A team has five places and -1 marks an empty one. Unique id 12 is the animal with list
        // id 1.
        status({{"petlist", pets}, {"teamlist", VariantList{VariantList{12, -1, -1, -1, -1}}}});
    }
};

// A delegate that writes down the sort codes it is told and does nothing else, so a test can prove
// that the picker stayed quiet.
class RecordingPage : public UILayer {
public:
    static RecordingPage* create() { return engine::createAndInit<RecordingPage>(); }
    void orderSelected(int sortType) override { told.push_back(sortType); }
    std::vector<int> told;
};

}  // namespace

TEST_F(InventoryTest, AMaterialOfManyPiecesFillsConsecutiveStacksAndItsPicksArriveMerged) {
    // Stack size and price are fixed here, so the numbers below do not depend on the table.
    patchRow("MaterialList.plist", 0, {{"MaxStackNum", 99}, {"Price", 3}});
    status({{"materiallist", VariantList{VariantList{0, 250}, VariantList{1, 5}}}});
    WareHouseLayerGeneral* page = openInventory(2);
    ASSERT_NE(page, nullptr);
    // The 250 pieces split into 99 + 99 + 52, and the 5 pieces of the next material follow at tag
    // 3. The tag therefore counts stacks, not materials.
    const int expected[] = {99, 99, 52, 5};
    for (int tag = 0; tag < 4; ++tag) {
        auto* stack = cell<WareHouseItemMaterial>(page, tag);
        ASSERT_NE(stack, nullptr) << tag;
        EXPECT_EQ(stack->getStackNum(), expected[tag]) << tag;
    }
    EXPECT_EQ(cell<WareHouseItemMaterial>(page, 4), nullptr);

    // Picking has to be started first. Outside of it a press on a cell does not add a pick.
    page->sellButtonPress(nullptr);
    page->itemPressed(cell<WareHouseItemMaterial>(page, 2));
    page->itemPressed(cell<WareHouseItemMaterial>(page, 0));
    // The stacks of 52 and 99 make 151 pieces, at 3 gold each 453.
    EXPECT_EQ(LabelText::get(page->getChildByTag(WareHouseLayerGeneral::kGoldTag)), "453");
    page->okPress(nullptr);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(UIScene::classNameOf(*dialog()), "SellMaterialConfirmLayer");
    // Both picks belong to the same material, so the dialog receives one entry with the sum and
    // not two stacks.
    EXPECT_EQ(LabelText::get(dialog()->getChildByTag(0)), "151");

    VariantList merged;
    // The merging is called directly with list ids and counts. The two calls for id 3 must end as
    // a single entry.
    WareHouseLayerGeneral::refreshMaterialSellList(merged, 3, 99);
    WareHouseLayerGeneral::refreshMaterialSellList(merged, 5, 1);
    WareHouseLayerGeneral::refreshMaterialSellList(merged, 3, 52);
    ASSERT_EQ(merged.size(), 2u);
    // Id 3 came first and still stands at index 1 after the merging, so callers must not expect
    // the order in which the ids were first given.
    EXPECT_EQ(merged[1].at("ListID").asInt(), 3);
    EXPECT_EQ(merged[1].at("SellCount").asInt(), 151);
}

TEST_F(InventoryTest, AMaterialAtOrAboveTheStackCapLeavesTheNextMaterialItsCells) {
    // Stacks of one: the count is the number of stacks the material asks for.
    patchRow("MaterialList.plist", 0, {{"MaxStackNum", 1}});
    // The second material keeps a large stack size, so its 5 pieces need just one cell.
    patchRow("MaterialList.plist", 1, {{"MaxStackNum", 99}});
    const int cap = PlayerManager::kMaxMaterialStacks;
    // At the cap the material fills its cells exactly. With one piece more it asks for a stack
    // beyond the cap, which must not be shown and must not take the cell of the next material.
    for (int owned : {cap, cap + 1}) {
        SCOPED_TRACE(owned);
        status({{"materiallist", VariantList{VariantList{0, owned}, VariantList{1, 5}}}});
        WareHouseLayerGeneral* page = openInventory(2);
        ASSERT_NE(page, nullptr);
        // Checks the first and the last cell the capped material may have. Tag cap already belongs
        // to the other material.
        for (int tag : {0, cap - 1}) {
            auto* stack = cell<WareHouseItemMaterial>(page, tag);
            ASSERT_NE(stack, nullptr) << tag;
            EXPECT_EQ(stack->getListID(), 0) << tag;
            EXPECT_EQ(stack->getStackNum(), 1) << tag;
        }
        auto* next = cell<WareHouseItemMaterial>(page, cap);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getListID(), 1);
        EXPECT_EQ(next->getStackNum(), 5);
        // No further cell follows. A surplus stack of the first material would show up as a cell
        // too many here.
        EXPECT_EQ(cell<WareHouseItemMaterial>(page, cap + 1), nullptr);
    }
}

TEST_F(InventoryTest, AtMostFiveAnimalsArePickedNoneInATeamAndTheNumbersFollowThePickOrder) {
    VariantList pets;
    // Unique ids run from 11 to 17, so the team member 17 is the animal at tag 6.
    for (int i = 0; i < 7; ++i) pets.push_back(animal(i % 3, 11 + i));
    status({{"petlist", pets}, {"teamlist", VariantList{VariantList{17, -1, -1, -1, -1}}}});
    WareHouseLayerGeneral* page = openInventory(0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(lastTimeline(cell<WareHouseItemAnimal>(page, 6)), "arrange_normal_inTeam");
    EXPECT_EQ(lastTimeline(cell<WareHouseItemAnimal>(page, 0)), "arrange_normal");

    page->recastPress(nullptr);
    // The button's enabled state is brought up to date in a frame, so it is read after one has
    // run, here and again further down.
    frames();
    auto* ok =
        dynamic_cast<engine::MenuItem*>(page->getChildByTag(WareHouseLayerGeneral::kOkButtonTag)->getChildByTag(0));
    ASSERT_NE(ok, nullptr);
    EXPECT_FALSE(ok->isEnabled());
    sounds();
    // An animal in a team is refused with the error sound and keeps its team mark, now in the
    // version shown while picking.
    page->itemPressed(cell<WareHouseItemAnimal>(page, 6));
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_button_error.mp3"});
    EXPECT_EQ(lastTimeline(cell<WareHouseItemAnimal>(page, 6)), "arrange_inTeam");
    // Fills all five places, so the press on tag 5 below is a sixth pick and must be refused.
    for (int tag = 0; tag < 5; ++tag) page->itemPressed(cell<WareHouseItemAnimal>(page, tag));
    sounds();
    page->itemPressed(cell<WareHouseItemAnimal>(page, 5));
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_button_error.mp3"});
    EXPECT_EQ(page->getPicks().size(), 5u);
    frames();
    EXPECT_TRUE(ok->isEnabled());

    // Taking back tag 1 frees a place, and tag 5, refused a moment ago, is now accepted at the end
    // of the order.
    page->itemPressed(cell<WareHouseItemAnimal>(page, 1));
    page->itemPressed(cell<WareHouseItemAnimal>(page, 5));
    ASSERT_EQ(page->getPicks().size(), 5u);
    // The picks in their order after the exchange. The numbers close up, so tag 2 moves from 3 to
    // 2 and tag 5 gets 5.
    const int picked[] = {0, 2, 3, 4, 5};
    for (int k = 0; k < 5; ++k) {
        auto* number = cell<WareHouseItemAnimal>(page, picked[k])->getChildByTag(WareHouseItemAnimal::kSellNumberTag);
        EXPECT_EQ(LabelText::get(number), std::to_string(k + 1)) << picked[k];
    }
    // The cell that was taken back must lose its mark as well, not just its place in the list.
    EXPECT_EQ(lastTimeline(cell<WareHouseItemAnimal>(page, 1)), "arrange_normal");

    // Holds do nothing while picking.
    opened().clear();
    page->itemHold(cell<WareHouseItemAnimal>(page, 0));
    EXPECT_EQ(dialog(), nullptr);

    page->okPress(nullptr);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(UIScene::classNameOf(*dialog()), "RecastAnimalConfirmDialog");
}

TEST_F(InventoryTest, APickPressedAgainLosesItsSellMarkAndTheLaterPicksMoveUp) {
    // With 99 to a stack, the 5 pieces of each material make one cell, so the tags 0 and 1 are two
    // different materials.
    patchRow("MaterialList.plist", 0, {{"MaxStackNum", 99}});
    patchRow("MaterialList.plist", 1, {{"MaxStackNum", 99}});
    // One kind of goods: the mode to open, the stock to give the player and the tag of the number
    // label, which is taken from the cell class concerned.
    struct Case {
        const char* name;
        int mode;
        VariantMap status;
        int numberTag;
    };
    const Case cases[] = {
        {"equipment",
         1,
         {{"equiplist", VariantList{VariantList{101, 0}, VariantList{102, 1}}}},
         WareHouseItemEquip::kSellNumberTag},
        {"material",
         2,
         {{"materiallist", VariantList{VariantList{0, 5}, VariantList{1, 5}}}},
         WareHouseItemMaterial::kSellNumberTag},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        status(c.status);
        WareHouseLayerGeneral* page = openInventory(c.mode);
        ASSERT_NE(page, nullptr);
        page->sellButtonPress(nullptr);
        // Both cell classes share this base, so one loop body can press either of them.
        auto* first = dynamic_cast<IconTouchItem*>(page->getGrid()->getItemByTag(0));
        auto* second = dynamic_cast<IconTouchItem*>(page->getGrid()->getItemByTag(1));
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        page->itemPressed(first);
        page->itemPressed(second);
        EXPECT_EQ(lastTimeline(first), "arrange_sell_number");
        EXPECT_EQ(LabelText::get(second->getChildByTag(c.numberTag)), "2");

        // The second press removes the first pick. The remaining one must be renumbered from 2 to
        // 1 at once, since it is now the first.
        page->itemPressed(first);
        EXPECT_EQ(lastTimeline(first), "arrange_normal");
        EXPECT_EQ(lastTimeline(second), "arrange_sell_number");
        EXPECT_EQ(LabelText::get(second->getChildByTag(c.numberTag)), "1");
    }
}

TEST_F(InventoryTest, TheCurrentModesTabIsSilentAndAnotherTabLeavesThePickStatus) {
    sixAnimals();
    WareHouseLayerGeneral* page = openInventory(0);
    ASSERT_NE(page, nullptr);
    // The tag of a tab is the mode it stands for. The handler reads it from the sender, so the tab
    // node itself is passed.
    engine::Node* tabs = page->getChildByTag(WareHouseLayerGeneral::kTabsTag);
    page->sellButtonPress(nullptr);
    // A pick is made before the tabs are pressed, so the checks show that the current tab keeps
    // the picking alive and another one drops it.
    page->itemPressed(cell<WareHouseItemAnimal>(page, 0));
    sounds();
    page->switchModeType(tabs->getChildByTag(0));
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(page->getCurrentStatus(), WareHouseLayerGeneral::kPick);
    page->switchModeType(tabs->getChildByTag(1));
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_button_confirm.mp3"});
    EXPECT_EQ(page->getCurrentMode(), 1);
    EXPECT_EQ(page->getCurrentStatus(), WareHouseLayerGeneral::kBrowse);
    EXPECT_TRUE(page->getPicks().empty());
    // The tabs take their enabled state in a frame. The tab of the current mode is then the
    // disabled one.
    frames();
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(tabs->getChildByTag(1))->isEnabled());
    EXPECT_TRUE(dynamic_cast<engine::MenuItem*>(tabs->getChildByTag(0))->isEnabled());
}

TEST_F(InventoryTest, WhileAReplyIsAwaitedEveryButtonIsSilentAndChangesNothing) {
    status({{"equiplist", VariantList{VariantList{101, 0}, VariantList{102, 1}}}});
    // One of the buttons closes the page. The reference keeps the page valid for the checks even
    // if it were taken off the scene.
    engine::RefPtr<WareHouseLayerGeneral> page(openInventory(1));
    ASSERT_NE(page.get(), nullptr);
    engine::Node* tabs = page->getChildByTag(WareHouseLayerGeneral::kTabsTag);
    ASSERT_NE(tabs, nullptr);
    page->sellButtonPress(nullptr);
    // The page starts in the middle of picking with one pick, so a button that got through would
    // leave a visible trace in mode, status, picks or timeline.
    page->itemPressed(cell<WareHouseItemEquip>(page.get(), 0));
    ASSERT_EQ(page->getPicks().size(), 1u);

    // The buttons as name and call, so a failure names the one concerned. The calls capture by
    // reference and must not outlive page and tabs.
    const struct {
        const char* name;
        std::function<void()> press;
    } buttons[] = {
        {"reset", [&] { page->resetPress(nullptr); }},
        {"ok", [&] { page->okPress(nullptr); }},
        {"sell", [&] { page->sellButtonPress(nullptr); }},
        {"recast", [&] { page->recastPress(nullptr); }},
        {"order", [&] { page->orderButtonPress(nullptr); }},
        {"mode tab", [&] { page->switchModeType(tabs->getChildByTag(2)); }},
        {"close", [&] { page->closePress(nullptr); }},
    };
    // The page is blocked while the request is under way and also after the reply has arrived,
    // until the state is idle again.
    for (NetLayerState state : {NET_LAYER_WAITING, NET_LAYER_RECEIVED}) {
        page->setNetState(state);
        for (const auto& button : buttons) {
            SCOPED_TRACE(std::string(button.name) + (state == NET_LAYER_WAITING ? " waiting" : " received"));
            sounds();
            button.press();
            EXPECT_TRUE(sounds().empty());
            EXPECT_EQ(page->getCurrentMode(), 1);
            EXPECT_EQ(page->getCurrentStatus(), WareHouseLayerGeneral::kPick);
            EXPECT_EQ(page->getPicks().size(), 1u);
            EXPECT_EQ(lastTimeline(page.get()), "arrange_sell");
            EXPECT_EQ(dialog(), nullptr);
            // The page still stands in the layer slot, so neither the close button nor a tab has
            // replaced it.
            EXPECT_EQ(scene->getChildByTag(UI_TAG_LAYER), page.get());
        }
    }
    // The counter-check: with the state back at idle the same reset button sounds and ends the
    // picking, so the silence above came from the net state.
    page->setNetState(NET_LAYER_IDLE);
    page->resetPress(nullptr);
    EXPECT_EQ(sounds(), std::vector<std::string>{"SE_button_confirm.mp3"});
    EXPECT_EQ(page->getCurrentStatus(), WareHouseLayerGeneral::kBrowse);
}

TEST_F(InventoryTest, TheMaterialsSortIsSavedAsMaterialSortAndReadWhenTheListIsBuiltAgain) {
    status({{"materiallist", VariantList{VariantList{0, 5}, VariantList{1, 5}}}});
    WareHouseLayerGeneral* page = openInventory(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSortType(), WareHouseLayerGeneral::kDefaultSort);
    // Choosing a code both sorts the page and stores the code for the mode that is open, here the
    // materials.
    page->orderSelected(0);
    AccountManager* account = AccountManager::sharedAccountManager();
    EXPECT_EQ(account->getMaterialSort(), 0);
    EXPECT_EQ(account->getAnimalSort(), WareHouseLayerGeneral::kDefaultSort);
    EXPECT_EQ(account->getEquipSort(), WareHouseLayerGeneral::kDefaultSort);
    // Reads the file back from the writable path instead of asking the account, which proves that
    // the choice was written out at once.
    const VariantMap saved = engine::PlistReader::readMapFromFile(files().getWritablePath() + "data.save");
    // Asserted and not just expected, because at() below throws on a missing key.
    ASSERT_TRUE(saved.count("materialSort"));
    EXPECT_EQ(saved.at("materialSort").asInt(), 0);
    EXPECT_EQ(saved.at("animalSort").asInt(), WareHouseLayerGeneral::kDefaultSort);
    EXPECT_EQ(saved.at("equipSort").asInt(), WareHouseLayerGeneral::kDefaultSort);

    // Opening the equipment in between shows that the stored material code does not spill over
    // into another mode.
    page = openInventory(1);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSortType(), WareHouseLayerGeneral::kDefaultSort) << "equipment keeps its own";
    page = openInventory(2);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getSortType(), 0);
}

TEST_F(InventoryTest, AnimalsSortByKeyThenKindThenNewestAndTheTutorialsAnimalStandsFirst) {
    sixAnimals();
    WareHouseLayerGeneral* page = openInventory(0);
    ASSERT_NE(page, nullptr);
    // The list holds list ids in display order. With the default sort the animal added last stands
    // first.
    EXPECT_EQ(order(page), (std::vector<int>{5, 4, 3, 2, 1, 0}));
    // Attack 50 for list ids 0, 1 and 3 (kinds 0, 1, 0), less for the rest.
    const int attack[] = {50, 50, 10, 50, 20, 30};
    // The values are set on the icons already shown, so sorting works on what the cells hold and
    // needs no change to the tables.
    for (int tag = 0; tag < 6; ++tag) grid(page)->getAnimalIcon(tag)->setAttack(attack[tag]);
    page->orderSelected(1);
    // Ids 0, 1 and 3 tie at 50. Kind 1 goes before kind 0, so 1 leads, and of the two of kind 0
    // the newer 3 precedes 0. Then follow 30, 20 and 10 with the ids 5, 4 and 2.
    EXPECT_EQ(order(page), (std::vector<int>{1, 3, 0, 5, 4, 2}));
    EXPECT_EQ(AccountManager::sharedAccountManager()->getAnimalSort(), 1);

    // Kind order: type 0 before 1 before 2.
    const int type[] = {2, 0, 1, 2, 0, 1};
    for (int tag = 0; tag < 6; ++tag) grid(page)->getAnimalIcon(tag)->setAnimalType(type[tag]);
    page->orderSelected(7);
    // Just the types are compared, not the ids, since the order within a type is not the point
    // here.
    std::vector<int> types;
    for (int id : order(page)) types.push_back(type[id]);
    EXPECT_EQ(types, (std::vector<int>{0, 0, 1, 1, 2, 2}));

    // Unique id 13 is list id 2. It has the lowest attack of all, so without the tutorial it would
    // stand last under code 1.
    setConstants({{"TUTORIAL_ANIMAL_UID", 13}});
    tutorial.setRunning(true);
    for (int code : {1, 6, 7}) {
        page->orderSelected(code);
        EXPECT_EQ(order(page).front(), 2) << code;
    }
}

TEST_F(InventoryTest, EquipmentWithoutAKeyForTheCodeSortsByItsTableOrderHighestFirst) {
    // Order numbers 5, 9 and 1 for the kinds 0, 1 and 2, deliberately not in the order of the
    // kinds.
    patchRow("EquipmentList.plist", 0, {{"OrderID", 5}});
    patchRow("EquipmentList.plist", 1, {{"OrderID", 9}});
    patchRow("EquipmentList.plist", 2, {{"OrderID", 1}});
    status({{"equiplist",
             VariantList{VariantList{101, 0}, VariantList{102, 1}, VariantList{103, 2}, VariantList{104, 1}}}});
    WareHouseLayerGeneral* page = openInventory(1);
    ASSERT_NE(page, nullptr);
    for (int code : {2, 4, 5}) {
        page->orderSelected(code);
        // The list ids 1 and 3 are both kind 1 with order number 9, and the newer 3 goes first.
        // Then come id 0 with 5 and id 2 with 1.
        EXPECT_EQ(order(page), (std::vector<int>{3, 1, 0, 2})) << code;
    }
    // The code is stored as it was chosen, even though the sorting fell back to the table order.
    EXPECT_EQ(AccountManager::sharedAccountManager()->getEquipSort(), 5);
}

TEST_F(InventoryTest, SteppingWrapsAtBothEndsAndAnUnknownIdStepsToTheEnds) {
    sixAnimals();
    WareHouseLayerGeneral* page = openInventory(0);
    ASSERT_NE(page, nullptr);
    // Default order: 5 4 3 2 1 0.
    struct Case {
        // A list id with the ids expected on either side of it in display order.
        int id, next, previous;
    };
    // Id 5 is shown first, so its previous wraps to 0, the last. Id 0 wraps the other way. Id 42
    // is not in the list: its next is the first cell and its previous the last.
    const Case cases[] = {{5, 4, 0}, {0, 5, 1}, {3, 2, 4}, {42, 5, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(page->goToNext(c.id), c.next) << c.id;
        EXPECT_EQ(page->goToPrevious(c.id), c.previous) << c.id;
    }
    // An id that is not found gives -1 and not 0, which would be a valid position.
    EXPECT_EQ(page->findIndexByListID(42), -1);
}

TEST_F(InventoryTest, ThePickerIgnoresTheCurrentCodeAndTellsItsDelegateOnceOfAnother) {
    sixAnimals();
    WareHouseLayerGeneral* page = openInventory(0);
    ASSERT_NE(page, nullptr);
    page->orderButtonPress(nullptr);
    auto* picker = dynamic_cast<WareHouseOrderSelectLayer*>(dialog());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getOrderDelegate(), page);
    // The tags of the menu items are the sort codes, so child 6 is the item of the code in use and
    // is therefore disabled.
    engine::Node* menu = picker->getChildByTag(WareHouseOrderSelectLayer::kMenuTag);
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(menu->getChildByTag(6))->isEnabled());

    RecordingPage* recorder = RecordingPage::create();
    // The recorder takes the page's place, because a page told its own current code again would
    // look unchanged and prove nothing.
    picker->setOrderDelegate(recorder);
    // The handler is called directly, past the disabled button, so it has to notice the current
    // code by itself. It tells nobody and leaves the picker open.
    picker->itemPress(menu->getChildByTag(6));
    EXPECT_TRUE(recorder->told.empty());
    EXPECT_EQ(dialog(), picker);
    // The page becomes the delegate again before a different code is pressed. The choice then
    // sorts the page, is stored and closes the picker.
    picker->setOrderDelegate(page);
    picker->itemPress(menu->getChildByTag(0));
    EXPECT_EQ(page->getSortType(), 0);
    EXPECT_EQ(AccountManager::sharedAccountManager()->getAnimalSort(), 0);
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(InventoryTest, FuseRowsShowOwnedAgainstNeededAndReadyRowsSortFirstInBookOrder) {
    status({});
    WareHouseLayerGeneral* page = openInventory(3);
    ASSERT_NE(page, nullptr);
    // Without any material no row is ready, and the rows keep the order of the book.
    EXPECT_EQ(order(page), (std::vector<int>{0, 1, 2}));
    auto* row = cell<FuseItem>(page, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(LabelText::get(row->getChildByTag(FuseItem::kCountTag)), "0/30");
    EXPECT_EQ(lastTimeline(row), "arrange_collect");
    EXPECT_FALSE(row->getIsReady());

    // A number of pieces owned out of the 30 needed, with the readiness and bar filling it must
    // give.
    struct Case {
        int owned;
        bool ready;
        float rate;
    };
    // Covers both sides of the limit: 29 is not enough, 30 is exactly enough, and 90 still fills
    // the bar to 1.0 and not to 3.0.
    for (const Case& c :
         {Case{0, false, 0.0f}, Case{29, false, 29.0f / 30.0f}, Case{30, true, 1.0f}, Case{90, true, 1.0f}}) {
        EXPECT_FLOAT_EQ(FuseItem::barRate(c.owned, 30), c.rate) << c.owned;
        // The 50 pieces of material 10 keep row 2 ready throughout. Row 0 thus stands behind it
        // while short of pieces and moves in front of it, by book order, once it is ready.
        status({{"materiallist", VariantList{VariantList{10, 50}, VariantList{kFuseMaterial0, c.owned}}}});
        // The page stays open while the stock changes, and resuming it is what makes the rows read
        // the new counts and sort again.
        page->resumeLayer();
        EXPECT_EQ(cell<FuseItem>(page, 0)->getIsReady(), c.ready) << c.owned;
        EXPECT_EQ(order(page), c.ready ? (std::vector<int>{0, 2, 1}) : (std::vector<int>{2, 0, 1})) << c.owned;
    }
    EXPECT_EQ(lastTimeline(cell<FuseItem>(page, 0)), "arrange_fuse");
    // Nothing needed counts as full, which also avoids a division by zero.
    EXPECT_FLOAT_EQ(FuseItem::barRate(0, 0), 1.0f);

    // The row's icon opens its material's detail.
    auto* icon = dynamic_cast<IconTouchItem*>(cell<FuseItem>(page, 1)->getChildByTag(FuseItem::kIconTag));
    ASSERT_NE(icon, nullptr);
    page->itemPressed(icon);
    EXPECT_EQ(opened(), std::vector<std::string>{"material 9 mode 0"});
}

TEST_F(InventoryTest, AnEquipmentRowWithoutAFusePieceIsNeverReadyAndItsPressSendsNothing) {
    // Row 0 has its recipe (20 of material 11); row 1 has none; row 2 names
    // its piece (13) without a count; row 3 a count (7) without its piece.
    VariantList rows = DataManager::getInstance()->getArrayByFileName("EquipmentList.plist");
    ASSERT_GE(rows.size(), 4u);
    // Cut to four rows, so the order and the badge depend on the prepared rows alone.
    rows.resize(4);
    // These are copies of the rows. Changing them has no effect until they are put back and the
    // table is written below, which has to happen before the page is opened.
    VariantMap noRecipe = rows[1].asMap(), noCount = rows[2].asMap(), noPiece = rows[3].asMap();
    noRecipe.erase("EquipMaterialID");
    noRecipe.erase("EquipMaterialNum");
    noCount.erase("EquipMaterialNum");
    noPiece.erase("EquipMaterialID");
    noPiece["EquipMaterialNum"] = 7;
    rows[1] = noRecipe;
    rows[2] = noCount;
    rows[3] = noPiece;
    writeTable("EquipmentList.plist", rows);
    // Material 0 is what a missing piece would read as.
    status({{"materiallist", VariantList{VariantList{0, 5}, VariantList{13, 5}}}});
    WareHouseLayerGeneral* page = openInventory(4);
    ASSERT_NE(page, nullptr);
    engine::Node* badge = page->getChildByTag(WareHouseLayerGeneral::kFuseBadgeTag);
    ASSERT_NE(badge, nullptr);
    // The badge is brought up to date in a frame. It decides on its own whether something can be
    // fused, so it must treat the incomplete rows as the rows themselves do.
    frames();
    EXPECT_FALSE(badge->isVisible()) << "the badge agrees with the rows";
    for (int tag : {1, 2, 3}) {
        SCOPED_TRACE(tag);
        auto* row = cell<FuseItem>(page, tag);
        ASSERT_NE(row, nullptr);
        EXPECT_FALSE(row->getIsReady());
        EXPECT_EQ(lastTimeline(row), "arrange_collect");
        // Half a recipe counts as none: row 2 shows 0/0 although 5 of its piece are owned, and row
        // 3 does not show its 7.
        EXPECT_EQ(LabelText::get(row->getChildByTag(FuseItem::kCountTag)), "0/0");
        auto* bar = dynamic_cast<ClipBar*>(row->getChildByTag(FuseItem::kBarTag));
        ASSERT_NE(bar, nullptr);
        // The position is noted, the bar is set to empty and the position compared again. No
        // movement means it was empty before. This needs its own check because barRate(0, 0) gives
        // a full bar.
        const engine::Vec2 shown = bar->getContentSp()->getPosition();
        bar->setBarRate(0.0f);
        EXPECT_EQ(bar->getContentSp()->getPosition(), shown) << "an empty bar";
        // Presses the row although it is not ready, so the handler itself has to refuse.
        row->fusePress(nullptr);
        frames();
    }
    EXPECT_TRUE(sent(MSG_FUSE_EQUIP).empty());
    // A request that was started would have left the idle state, even if no message had been
    // recorded.
    EXPECT_EQ(page->getNetState(), NET_LAYER_IDLE);
    EXPECT_EQ(order(page), (std::vector<int>{0, 1, 2, 3})) << "nothing ready: the book's order";

    // With its pieces, the row that has a recipe is the one that leads.
    status({{"materiallist", VariantList{VariantList{0, 5}, VariantList{11, 20}}}});
    page->resumeLayer();
    EXPECT_TRUE(cell<FuseItem>(page, 0)->getIsReady());
    // Same list as before, but now row 0 leads because it is ready, with 20 of the 20 pieces it
    // needs.
    EXPECT_EQ(order(page), (std::vector<int>{0, 1, 2, 3}));
    frames();
    EXPECT_TRUE(badge->isVisible());
    // Pressed as the row's layout binds its button.
    FuseItem* ready = cell<FuseItem>(page, 0);
    engine::MenuHandler fuse = ready->onResolveMenuItemSelector(ready, "fusePress");
    ASSERT_TRUE(fuse);
    fuse(nullptr);
    EXPECT_EQ(sent(MSG_FUSE_EQUIP), std::vector<std::string>{R"({"equiptype":0})"});
}

TEST_F(InventoryTest, AnAnimalWithoutAFuseRecipeIsNeverReadyAndItsPressSendsNothing) {
    VariantList animals = DataManager::getInstance()->getArrayByFileName("Animal_ID.plist");
    ASSERT_GE(animals.size(), 1u);
    // A copy of the row, changed and put back, since the table is written from the whole list.
    VariantMap kind = animals[0].asMap();
    kind.erase("AnimalFuseDict");
    animals[0] = kind;
    writeTable("Animal_ID.plist", animals);
    // The player owns material 0, so a missing piece that was read as id 0 would find something in
    // stock.
    status({{"materiallist", VariantList{VariantList{0, 5}}}});
    WareHouseLayerGeneral* page = openInventory(3);
    ASSERT_NE(page, nullptr);
    auto* row = cell<FuseItem>(page, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getIsReady());
    EXPECT_EQ(LabelText::get(row->getChildByTag(FuseItem::kCountTag)), "0/0");
    // Pressed in spite of not being ready. A need of 0 must not be taken as fulfilled by a stock
    // of 0.
    row->fusePress(nullptr);
    frames();
    EXPECT_TRUE(sent(MSG_FUSE_ANIMAL).empty());
}

TEST_F(InventoryTest, TheFuseBookGridPlacesRowsLeftToRightFromTheTop) {
    WareHouseScrollGeneral* rows = WareHouseScrollGeneral::create();
    rows->setViewSize(engine::Size(300, 200));
    rows->setDirection(engine::ScrollView::Direction::VERTICAL);
    rows->setRowItemCountFuse(3);
    // The numbers used below show what the widths and heights mean: 10 is the left edge and 100
    // the step between columns, 20 the margin above and below and 50 the step between rows.
    rows->setLeftWidthFuse(10);
    rows->setRightWidthFuse(100);
    rows->setUpHeightFuse(20);
    rows->setDownHeightFuse(50);
    rows->setCurrentScrollType(WareHouseScrollGeneral::kFuse);
    rows->initContainer(14);
    // 14 cells at three a row fill the rows 0 to 4, as 13 / 3 = 4 in whole numbers.
    EXPECT_EQ(rows->getFuseLastRow(), 4);
    for (int tag = 0; tag < 14; ++tag) {
        auto* row = engine::Sprite::create();
        row->setTag(tag);
        rows->addItem(row);
        // Cells are placed by their index in the display order, given together with the tag. Here
        // both are the same.
        rows->arrangeItemOrder(tag, tag);
    }
    // Heights are measured from the bottom, so the first row lies highest, at 20 + 4 * 50 = 220.
    EXPECT_EQ(rows->getItemByTag(0)->getPosition(), engine::Vec2(10, 20 + 4 * 50));
    // Index 13 is column 1 of row 4, the lowest row: 10 + 100 across and the bare margin of 20 up.
    EXPECT_EQ(rows->getItemByTag(13)->getPosition(), engine::Vec2(110, 20));
    // Four steps between the rows and both margins make 240, more than the 200 of the view, so
    // there is something to scroll.
    EXPECT_FLOAT_EQ(rows->getContainer()->getContentSize().height, 4 * 50 + 2 * 20);
}

TEST_F(InventoryTest, BothGridsPlaceAHeldCellWhereTheyPlaceTheCellOfItsTag) {
    // Three a row, and a row count of 0 read as one a row.
    for (const int perRow : {3, 0}) {
        for (const int scrollType : {WareHouseScrollGeneral::kNormal, WareHouseScrollGeneral::kFuse}) {
            SCOPED_TRACE(testing::Message() << perRow << " a row, scroll type " << scrollType);
            WareHouseScrollGeneral* cells = WareHouseScrollGeneral::create();
            cells->setViewSize(engine::Size(300, 200));
            cells->setDirection(engine::ScrollView::Direction::VERTICAL);
            cells->setRowItemCount(perRow);
            cells->setLeftWidth(10);
            cells->setRightWidth(100);
            cells->setUpHeight(20);
            cells->setDownHeight(50);
            // The fuse grid gets a different row count and different measures than the normal one,
            // so a mix-up of the two sets would move the cells.
            cells->setRowItemCountFuse(perRow + 1);
            cells->setLeftWidthFuse(7);
            cells->setRightWidthFuse(90);
            cells->setUpHeightFuse(30);
            cells->setDownHeightFuse(40);
            cells->setCurrentScrollType(scrollType);
            cells->initContainer(14);
            for (int tag = 0; tag < 14; ++tag) {
                auto* cell = engine::Sprite::create();
                cell->setTag(tag);
                cells->addItem(cell);
            }
            for (int index = 0; index < 14; ++index) {
                // The tags are laid out in reverse, index 0 holding tag 13. A placement that went
                // by the tag instead of the index would fail here.
                cells->arrangeItemOrder(index, 13 - index);
                // The held cell is never added to the grid. It is positioned from the index alone
                // and must land where the grid put its own cell.
                engine::RefPtr<engine::Sprite> held(engine::Sprite::create());
                cells->arrangeItem(held.get(), index);
                EXPECT_EQ(held->getPosition(), cells->getItemByTag(13 - index)->getPosition()) << index;
            }
            engine::RefPtr<engine::Sprite> unplaced(engine::Sprite::create());
            // A position chosen beforehand shows whether the call moved the cell. Neither an index
            // of -1 nor a null cell may have any effect.
            unplaced->setPosition(-1, -1);
            cells->arrangeItem(unplaced.get(), -1);
            cells->arrangeItem(nullptr, 0);
            EXPECT_EQ(unplaced->getPosition(), engine::Vec2(-1, -1));
        }
    }
}

TEST_F(InventoryTest, AnAnimalFuseSpendsTheFirstPairAddsTheAnimalAndShowsItsCard) {
    status({{"materiallist", VariantList{VariantList{kFuseMaterial0, 45}}}});
    // Set before the fuse, because the trigger checked below is raised when the new animal is
    // added.
    tutorial.setRunning(true);
    WareHouseLayerGeneral* page = openInventory(3);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(order(page).front(), 0);
    cell<FuseItem>(page, 0)->fusePress(nullptr);
    EXPECT_EQ(sent(MSG_FUSE_ANIMAL), std::vector<std::string>{R"({"pettype":0})"});
    // Of the two pairs the first is spent, 45 - 30 = 15, and the second is ignored. In the
    // animal's values the last one is its unique id, 77.
    queueReply(MSG_FUSE_ANIMAL,
               R"({"goodlist":[[8,30],[9,7]],"pet":)" + std::string("[0,0,0,0,-1,-1,-1,0,0,0,0,0,0,0,0,0,77]}"));
    frames();
    PlayerManager* player = PlayerManager::getInstance();
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(kFuseMaterial0), 15);
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(9), 0);
    ASSERT_EQ(player->getAnimalList().size(), 1u);
    EXPECT_EQ(player->getAnimalUniqueIDByListID(0), 77);
    EXPECT_EQ(tutorial.checks(), std::vector<TutorialTrigger>{TutorialTriggerId::kB3FuseAnimalAdded});
    AnimalCardLayer* card = nullptr;
    // The card is a direct child of the scene and not a dialog, so it is searched among the
    // children.
    for (engine::Node* child : scene->getChildren())
        if (auto* overlay = dynamic_cast<AnimalCardLayer*>(child)) card = overlay;
    ASSERT_NE(card, nullptr);
    // The page is the card's delegate, which is how it learns that the card was closed and that
    // the rows may be refreshed.
    EXPECT_EQ(card->getDelegate(), page);
    // The row is still shown ready until the card closes.
    EXPECT_TRUE(cell<FuseItem>(page, 0)->getIsReady());
    // Closing the card makes the rows read the stock again. With 15 of 30 pieces left, row 0 falls
    // back to collecting.
    page->cardClosed();
    EXPECT_FALSE(cell<FuseItem>(page, 0)->getIsReady());
    EXPECT_EQ(lastTimeline(cell<FuseItem>(page, 0)), "arrange_collect");
}

TEST_F(InventoryTest, AnEquipmentFuseAddsThePieceAndAnErrorOrAMalformedReplyChangesNothing) {
    const int material = 11;  // equipment 0 needs 20 of it
    status({{"materiallist", VariantList{VariantList{material, 60}}}});
    WareHouseLayerGeneral* page = openInventory(4);
    ASSERT_NE(page, nullptr);
    PlayerManager* player = PlayerManager::getInstance();
    page->doFuse(0);
    EXPECT_EQ(sent(MSG_FUSE_EQUIP), std::vector<std::string>{R"({"equiptype":0})"});
    // The equipment needs a unique id and a kind, and here the kind is missing. No piece is added
    // and no dialog opens, but the good list is still applied: 60 - 20 = 40.
    queueReply(MSG_FUSE_EQUIP, R"({"errno":0,"goodlist":[[11,20]],"equip":[55]})");
    frames();
    EXPECT_TRUE(player->getEquipmentList().empty());
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(material), 40);

    // Scrolls away from the top, so that the position stored when the fuse succeeds is a distinct
    // one.
    grid(page)->setContentPercet(0.5f);
    page->doFuse(0);
    // Now both values are there, unique id 56 and kind 0. The stock falls from 40 to 20.
    queueReply(MSG_FUSE_EQUIP, R"({"errno":0,"goodlist":[[11,20]],"equip":[56,0]})");
    frames();
    ASSERT_EQ(player->getEquipmentList().size(), 1u);
    EXPECT_EQ(player->getEquipmentUniqueIDByListID(0), 56);
    EXPECT_EQ(player->getEquipmentIDByListID(0), 0);
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(material), 20);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(UIScene::classNameOf(*dialog()), "FuseBookResultDialog");
    // The scroll position of the book is kept with the player.
    EXPECT_FLOAT_EQ(player->getFuseBookViewPercent(), grid(page)->getContentPercent());

    scene->returnFromDialog();
    page->doFuse(0);
    // A reply with an error number spends nothing and adds nothing, and the stock stays at 20.
    queueReply(MSG_FUSE_EQUIP, R"({"errno":5})");
    frames();
    EXPECT_EQ(player->getCountOfMaterialByMaterialID(material), 20);
    EXPECT_EQ(player->getEquipmentList().size(), 1u);
    // After the error the page remains in the received state and does not return to idle, so its
    // buttons stay without effect.
    EXPECT_EQ(page->getNetState(), NET_LAYER_RECEIVED);
}
