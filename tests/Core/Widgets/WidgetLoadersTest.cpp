// Every widget layout builds its class through the registered loaders.

#include <functional>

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
#include "Core/Widgets/RageClipBar.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/VerticalScrollView.h"
#include "Core/Widgets/VisibleSwitchSprite.h"
#include "Core/Widgets/WareHouseItemEquip.h"
#include "Core/Widgets/WareHouseItemMaterial.h"
#include "Core/Widgets/WareHouseScroll.h"
#include "WidgetFixture.h"

namespace {

template <class T>
bool is(engine::Node* node) {
    return dynamic_cast<T*>(node) != nullptr;
}

TEST_F(WidgetTest, EveryElementLayoutBuildsItsClass) {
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
    for (const Case& c : cases) {
        engine::Node* root = LayoutManager::readNodeGraph(c.file, nullptr);
        ASSERT_NE(root, nullptr) << c.file;
        EXPECT_TRUE(c.check(root)) << c.file;
    }
    EXPECT_FALSE(app.log().contains("layout ")) << app.log().joined();
}

TEST_F(WidgetTest, CellsCacheTheirIconsFromTheNestedLayouts) {
    auto* leader = readElement<LeaderSelectItemAnimal>("Elm_LeaderSelectItemAnimal.uilx");
    ASSERT_NE(leader, nullptr);
    leader->setupItemStatusWithListID(-1, false);
    EXPECT_EQ(leader->getListID(), -1);
    ASSERT_NE(leader->getIconItem(), nullptr);
    EXPECT_EQ(leader->getIconItem(), leader->getChildByTag(WareHouseItemAnimal::kIconTag));
    leader->setSellNumber(3);
    EXPECT_EQ(widgets::getLabelText(leader->getChildByTag(WareHouseItemAnimal::kSellNumberTag)), "3");
    leader->showOrHideNewIndicator(true);
    EXPECT_TRUE(leader->getChildByTag(WareHouseItemAnimal::kNewIndicatorTag)->isVisible());

    auto* material = readElement<WareHouseItemMaterial>("Elm_WareHouseItemMaterial.uilx");
    ASSERT_NE(material, nullptr);
    material->setupItemStatusWithListID(-1, 17);
    EXPECT_EQ(material->getStackNum(), 17);
    material->setSellNumber(2);
    EXPECT_EQ(widgets::getLabelText(material->getChildByTag(WareHouseItemMaterial::kSellNumberTag)), "2");

    auto* equip = readElement<WareHouseItemEquip>("Elm_WareHouseItemEquip.uilx");
    ASSERT_NE(equip, nullptr);
    equip->setupItemStatusWithEquipID(-2);
    EXPECT_EQ(equip->getListID(), -1);
    EXPECT_TRUE(shows(equip->getIconItem()->getChildByTag(EquipIconItem::kFaceTag), "EquipmentNull.png"));
}

TEST(WidgetLoaders, ANullLibraryIsRefused) { EXPECT_FALSE(registerWidgetLoaders(nullptr)); }

}  // namespace
