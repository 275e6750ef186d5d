/*
 * Registers the loaders of the custom widgets with a layout library, one name for each widget. A
 * single flag gathers the results: true means that the library accepted every loader, false that
 * there was no library or that at least one loader was refused. A refusal neither stops nor undoes
 * the other entries, so after false the library may still hold most of them.
 */
#include "Core/Widgets/WidgetLoaders.h"

#include "Core/Widgets/AdvAnimalHPBarLoader.h"
#include "Core/Widgets/AnimalCardLoader.h"
#include "Core/Widgets/AnimalIconItemLoader.h"
#include "Core/Widgets/BattleAnimItemLoader.h"
#include "Core/Widgets/ClipBarLoader.h"
#include "Core/Widgets/EquipIconItemLoader.h"
#include "Core/Widgets/EquipItemButtonLoader.h"
#include "Core/Widgets/HoldTouchItemLoader.h"
#include "Core/Widgets/HorizontalScrollViewLoader.h"
#include "Core/Widgets/ItemLevelBarLoader.h"
#include "Core/Widgets/ItemSummonBarLoader.h"
#include "Core/Widgets/LeaderSelectItemAnimalLoader.h"
#include "Core/Widgets/MaterialClipBarLoader.h"
#include "Core/Widgets/MaterialItemButtonLoader.h"
#include "Core/Widgets/MenuItemColorButtonLoader.h"
#include "Core/Widgets/RageClipBarLoader.h"
#include "Core/Widgets/StackMaterialIconItemLoader.h"
#include "Core/Widgets/VerticalScrollViewLoader.h"
#include "Core/Widgets/VisibleSwitchSpriteLoader.h"
#include "Core/Widgets/WareHouseItemAnimalLoader.h"
#include "Core/Widgets/WareHouseItemEquipLoader.h"
#include "Core/Widgets/WareHouseItemMaterialLoader.h"
#include "Core/Widgets/WareHouseScrollLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"

bool registerWidgetLoaders(engine::NodeLoaderLibrary* library) {
    if (!library) return false;
    bool all = true;
    auto add = [&](const char* name, engine::NodeLoader* loader) {
        // The call must stand left of &&: with the flag first, one refusal would short-circuit the
        // rest and leave the later widgets unregistered.
        all = library->registerNodeLoader(name, loader) && all;
    };
    add("EquipItemButton", EquipItemButtonLoader::loader());
    add("HoldTouchItem", HoldTouchItemLoader::loader());
    add("MaterialItemButton", MaterialItemButtonLoader::loader());
    add("MenuItemColorButton", MenuItemColorButtonLoader::loader());
    add("AnimalCard", AnimalCardLoader::loader());
    add("AnimalIconItem", AnimalIconItemLoader::loader());
    add("BattleAnimItem", BattleAnimItemLoader::loader());
    add("EquipIconItem", EquipIconItemLoader::loader());
    add("StackMaterialIconItem", StackMaterialIconItemLoader::loader());
    add("AdvAnimalHPBar", AdvAnimalHPBarLoader::loader());
    add("ClipBar", ClipBarLoader::loader());
    add("MaterialClipBar", MaterialClipBarLoader::loader());
    add("RageClipBar", RageClipBarLoader::loader());
    add("VisibleSwitchSprite", VisibleSwitchSpriteLoader::loader());
    add("HorizontalScrollView", HorizontalScrollViewLoader::loader());
    add("VerticalScrollView", VerticalScrollViewLoader::loader());
    add("ItemLevelBar", ItemLevelBarLoader::loader());
    add("ItemSummonBar", ItemSummonBarLoader::loader());
    // A cell needs its icon's entry as well: WareHouseItemAnimal finds its child by a cast to
    // AnimalIconItem, and a node built as another type would leave the cell without an icon.
    add("WareHouseItemAnimal", WareHouseItemAnimalLoader::loader());
    add("WareHouseItemEquip", WareHouseItemEquipLoader::loader());
    add("WareHouseItemMaterial", WareHouseItemMaterialLoader::loader());
    // loader() returns an autoreleased object, which outlives the current pool only if the library
    // retains it.
    add("WareHouseScroll", WareHouseScrollLoader::loader());
    add("LeaderSelectItemAnimal", LeaderSelectItemAnimalLoader::loader());
    return all;
}
