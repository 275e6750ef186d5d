// Every widget layout builds its class through the registered loaders.

#include <functional>

#include "Core/LabelText.h"
#include "Core/Widgets/AdvAnimalHPBar.h"
#include "Core/Widgets/AnimalCard.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/BattleAnimItem.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/EquipItemButton.h"
#include "Core/Widgets/HoldTouchItem.h"
#include "Core/Widgets/HorizontalScrollView.h"
#include "Core/Widgets/ItemLevelBar.h"
#include "Core/Widgets/ItemSummonBar.h"
#include "Core/Widgets/LeaderSelectItemAnimal.h"
#include "Core/Widgets/MaterialClipBar.h"
#include "Core/Widgets/MaterialItemButton.h"
#include "Core/Widgets/MenuItemColorButton.h"
#include "Core/Widgets/RageClipBar.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/VerticalScrollView.h"
#include "Core/Widgets/VisibleSwitchSprite.h"
#include "Core/Widgets/WareHouseItemEquip.h"
#include "Core/Widgets/WareHouseItemMaterial.h"
#include "Core/Widgets/WareHouseScroll.h"
#include "WidgetFixture.h"

namespace {

// A function template, so that is<AnimalCard> can be stored in the std::function of a table row.
// It also holds for classes derived from T, and a null node gives false.
template <class T>
bool is(engine::Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

TEST_F(WidgetTest, EveryElementLayoutBuildsItsClass) {
    // Pairs a layout with the class its root must have. Two layouts may share a class: the summon
    // bar and the event bar both build an ItemSummonBar.
    struct Case {
        const char* file;
        std::function<bool(engine::Node*)> check;
    } cases[] = {
        {"Elm_AnimalIconItem.uilx", is<AnimalIconItem>},
        {"Elm_AnimalCard.uilx", is<AnimalCard>},
        {"Elm_EquipIconItem.uilx", is<EquipIconItem>},
        {"Elm_StackMaterialIconItem.uilx", is<StackMaterialIconItem>},
        {"Elm_BattleAnimItem.uilx", is<BattleAnimItem>},
        {"Elm_EquipItemButton.uilx", is<EquipItemButton>},
        {"Elm_MaterialItemButton.uilx", is<MaterialItemButton>},
        {"Elm_HoldTouchItem.uilx", is<HoldTouchItem>},
        {"Elm_ClipBar.uilx", is<ClipBar>},
        {"Elm_AdvAnimalHPBar.uilx", is<AdvAnimalHPBar>},
        {"Elm_MaterialClipBar.uilx", is<MaterialClipBar>},
        {"Elm_RageClipBar.uilx", is<RageClipBar>},
        {"Elm_VisibleSwitchSprite.uilx", is<VisibleSwitchSprite>},
        {"Elm_VerticalScrollView.uilx", is<VerticalScrollView>},
        {"Elm_HorizontalScrollView.uilx", is<HorizontalScrollView>},
        {"Elm_WareHouseScroll.uilx", is<WareHouseScroll>},
        {"Elm_WareHouseItemAnimal.uilx", is<WareHouseItemAnimal>},
        {"Elm_LeaderSelectItemAnimal.uilx", is<LeaderSelectItemAnimal>},
        {"Elm_WareHouseItemEquip.uilx", is<WareHouseItemEquip>},
        {"Elm_WareHouseItemMaterial.uilx", is<WareHouseItemMaterial>},
        {"Elm_ItemLevelBar.uilx", is<ItemLevelBar>},
        {"Elm_ItemSummonBar.uilx", is<ItemSummonBar>},
        {"Elm_ItemEventBar.uilx", is<ItemSummonBar>},
    };
    // A missing root ends the test at once, since the check after it would have nothing to
    // inspect; a root of the wrong class is noted and the loop goes on to the next layout.
    for (const Case& c : cases) {
        engine::Node* root = LayoutManager::readNodeGraph(c.file, nullptr);
        ASSERT_NE(root, nullptr) << c.file;
        EXPECT_TRUE(c.check(root)) << c.file;
    }
    // The root's class says nothing about trouble deeper in a layout, so the log gathered over the
    // whole loop must also be free of messages containing "layout ".
    EXPECT_FALSE(app.log().contains("layout ")) << app.log().joined();
}

// Takes three kinds of cell from their layouts and checks that the setters reach the tagged child
// nodes. The expected values are read from the children themselves, so a setter that only stored
// its number would fail.
TEST_F(WidgetTest, CellsCacheTheirIconsFromTheNestedLayouts) {
    auto* leader = readElement<LeaderSelectItemAnimal>("Elm_LeaderSelectItemAnimal.uilx");
    ASSERT_NE(leader, nullptr);
    leader->setupItemStatusWithListID(-1, false);
    EXPECT_EQ(leader->getListID(), -1);
    ASSERT_NE(leader->getIconItem(), nullptr);
    // A pointer comparison: the icon the cell hands out must be the very child found under the
    // tag, not a second one.
    EXPECT_EQ(leader->getIconItem(), leader->getChildByTag(WareHouseItemAnimal::kIconTag));
    leader->setSellNumber(3);
    EXPECT_EQ(LabelText::get(leader->getChildByTag(WareHouseItemAnimal::kSellNumberTag)), "3");
    leader->showOrHideNewIndicator(true);
    EXPECT_TRUE(leader->getChildByTag(WareHouseItemAnimal::kNewIndicatorTag)->isVisible());

    auto* material = readElement<WareHouseItemMaterial>("Elm_WareHouseItemMaterial.uilx");
    ASSERT_NE(material, nullptr);
    // The second argument is the stack size, read back as 17, and is separate from the sell number
    // set next.
    material->setupItemStatusWithListID(-1, 17);
    EXPECT_EQ(material->getStackNum(), 17);
    material->setSellNumber(2);
    EXPECT_EQ(LabelText::get(material->getChildByTag(WareHouseItemMaterial::kSellNumberTag)), "2");

    auto* equip = readElement<WareHouseItemEquip>("Elm_WareHouseItemEquip.uilx");
    ASSERT_NE(equip, nullptr);
    // An equip ID of -2 leaves the list ID at -1 and puts the EquipmentNull frame on the face.
    // That frame has to be among those the fixture registers, otherwise shows would be false.
    equip->setupItemStatusWithEquipID(-2);
    EXPECT_EQ(equip->getListID(), -1);
    EXPECT_TRUE(shows(equip->getIconItem()->getChildByTag(EquipIconItem::kFaceTag), "EquipmentNull.png"));
}

// Runs one protocol over many widgets: three calls that must be refused, then the one that must be
// taken. The refusals come first because the value must still be unset when they are checked.
TEST_F(WidgetTest, PropertyHooksTakeOnlyTheirOwnNamesAndOnlyForThemselves) {
    auto* icon = AnimalIconItem::create();
    auto* card = AnimalCard::create();
    auto* effect = BattleAnimItem::create();
    auto* bar = ClipBar::create();
    auto* hpBar = AdvAnimalHPBar::create();
    auto* materialBar = MaterialClipBar::create();
    auto* row = HorizontalScrollView::create();
    auto* column = VerticalScrollView::create();
    auto* grid = WareHouseScroll::create();
    auto* button = MenuItemColorButton::create();
    struct Case {
        // self and hooks are the same widget seen through two base classes: one is the target of
        // the assignment, the other receives the call.
        engine::Ref* self;
        engine::LayoutMemberVariableAssigner* hooks;
        const char* name;
        engine::Variant value;
        // Reads the getter when called, so the same function can answer false before the
        // assignment and true after it. The value in a row must therefore differ from what the
        // widget starts with.
        std::function<bool()> took;
    } cases[] = {
        {icon, icon, "HP_G", 77, [&] { return icon->getHP_G() == 77; }},
        {icon, icon, "RecoverB", 9, [&] { return icon->getRecoverB() == 9; }},
        {card, card, "animationDelay", 0.25f, [&] { return card->getAnimationDelay() == 0.25f; }},
        {effect, effect, "maxWaitFrame", 45, [&] { return effect->getMaxWaitFrame() == 45; }},
        {bar, bar, "stencilOffsetY", 3.5f, [&] { return bar->getStencilOffsetY() == 3.5f; }},
        {bar, bar, "isVertical", true, [&] { return bar->getIsVertical(); }},
        {hpBar, hpBar, "contentQuarterName", "q.png", [&] { return hpBar->getContentQuarterName() == "q.png"; }},
        {hpBar, hpBar, "fgName", "fg.png", [&] { return hpBar->getFgName() == "fg.png"; }},
        {materialBar, materialBar, "contentFullName", "f.png",
         [&] { return materialBar->getContentFullName() == "f.png"; }},
        {materialBar, materialBar, "maxContentOffset", -8.0f,
         [&] { return materialBar->getMaxContentOffset() == -8.0f; }},
        {row, row, "padGap", 130, [&] { return row->getPadGap() == 130; }},
        {column, column, "downHeight", 90, [&] { return column->getDownHeight() == 90; }},
        {grid, grid, "rowItemCount", 5, [&] { return grid->getRowItemCount() == 5; }},
        {button, button, "animTagString", "3,4", [&] { return button->getAnimTagString() == "3,4"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page stands in as a target that is not the widget; name and value are right, so the
        // target alone causes the refusal.
        EXPECT_FALSE(c.hooks->onAssignCustomProperty(page, c.name, c.value)) << "aimed at another node";
        EXPECT_FALSE(c.took());
        // HP_G becomes HP_GX, which shows that the whole name is compared and not just its
        // beginning.
        EXPECT_FALSE(c.hooks->onAssignCustomProperty(c.self, std::string(c.name) + "X", c.value));
        // The names are custom properties, so the hook for member variables must turn them down
        // even with the right target.
        EXPECT_FALSE(c.hooks->onAssignMemberVariable(c.self, c.name, page));
        EXPECT_TRUE(c.hooks->onAssignCustomProperty(c.self, c.name, c.value));
        EXPECT_TRUE(c.took());
    }
}

// 300 is 256 + 44 and leaves 44; 0x1ff is 511 and leaves 255; -1 has all bits set and also leaves
// 255. Clamping would have given 255 for the first and 0 for the last.
TEST_F(WidgetTest, AnIconColourTakesTheLowByteOfEachProperty) {
    auto* icon = readElement<AnimalIconItem>("Elm_AnimalIconItem.uilx");
    ASSERT_NE(icon, nullptr);
    // The three pairs must deduce to the same type, here const char* and int, or the braced list
    // would not form a range.
    for (auto [name, value] : {std::pair{"AttackR", 300}, std::pair{"AttackG", 0x1ff}, std::pair{"AttackB", -1}})
        ASSERT_TRUE(icon->onAssignCustomProperty(icon, name, value));
    // The label wears the Attack colour once the sort type is attack, which is why the three parts
    // are assigned first.
    icon->setSortType(SORT_TYPE_ATTACK);
    EXPECT_EQ(icon->getChildByTag(AnimalIconItem::kLabelTag)->getColor(), engine::Color3B(44, 255, 255));
}

// A plain TEST, because the refusal needs no scene, folder or frames.
TEST(WidgetLoaders, ANullLibraryIsRefused) { EXPECT_FALSE(registerWidgetLoaders(nullptr)); }

}  // namespace
