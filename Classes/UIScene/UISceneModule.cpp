/*
 * Fills the layout library with loaders, so that a layout file naming one of the hub's classes
 * gets an object of that class. One function does it all: it fetches the library from the layout
 * manager, adds the shared widgets when they are absent, registers the battle classes itself and
 * then hands the same library to the registration function of each other screen group. The alias
 * templates only pair a class with the engine loader that suits its base. This has to run before a
 * layout that names these classes is read.
 */
#include "UIScene/UISceneModule.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/Widgets/WidgetLoaders.h"
#include "UIScene/BattleGroup/AnimalStageDescPad.h"
#include "UIScene/BattleGroup/BattleBaseLayer.h"
#include "UIScene/BattleGroup/BattleLayer.h"
#include "UIScene/BattleGroup/BattleLayerCommon.h"
#include "UIScene/BattleGroup/EliteBattleLayerCommon.h"
#include "UIScene/BattleGroup/MaterialStageDescPad.h"
#include "UIScene/BattleGroup/StageAnimal.h"
#include "UIScene/BattleGroup/StageItem.h"
#include "UIScene/BattleGroup/StageLayer.h"
#include "UIScene/Collection/AnimalDetailLoaders.h"
#include "UIScene/Collection/CollectionLoaders.h"
#include "UIScene/Collection/EquipmentLoaders.h"
#include "UIScene/Collection/SummonLoaders.h"
#include "UIScene/Economy/RewardLoaders.h"
#include "UIScene/PlainPageLayer.h"
#include "UIScene/Social/FriendMailLoaders.h"
#include "UIScene/Social/SocialHubLoaders.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SpriteLoader.h"

namespace {

// A loader of the kind Base that makes T.
template <class Base, class T>
using HubLoader = engine::NodeLoaderFor<Base, T>;

// The base loader must fit what T derives from: this one is for classes built on a colour layer,
// the next for those built on a sprite.
template <class T>
using ColorLayerKind = HubLoader<engine::ColorLayerLoader, T>;
template <class T>
using SpriteKind = HubLoader<engine::SpriteLoader, T>;

}  // namespace

void UISceneModule::registerLoaders() {
    // Without a library the function returns before it registers anything, so the group functions
    // below get a non-null pointer.
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    if (!library) return;
    // The stage maps and the pop-up use the shared buttons and hold areas.
    if (!library->getNodeLoader("HoldTouchItem")) registerWidgetLoaders(library);
    // The stand-in for the store-full notices and the fuse book.
    library->registerNodeLoader("PlainPageLayer", ColorLayerKind<PlainPageLayer>::loader());
    // The string is the key under which the library finds the loader, so renaming a class in C++
    // must not change it unless the layouts change too.
    library->registerNodeLoader("BattleBaseLayer", ColorLayerKind<BattleBaseLayer>::loader());
    library->registerNodeLoader("BattleLayer", ColorLayerKind<BattleLayer>::loader());
    library->registerNodeLoader("BattleLayerCommon", ColorLayerKind<BattleLayerCommon>::loader());
    library->registerNodeLoader("EliteBattleLayerCommon", ColorLayerKind<EliteBattleLayerCommon>::loader());
    library->registerNodeLoader("StageLayer", ColorLayerKind<StageLayer>::loader());
    // Stage markers and description pads are sprites placed inside other layouts, hence the other
    // loader kind.
    library->registerNodeLoader("StageAnimal", SpriteKind<StageAnimal>::loader());
    library->registerNodeLoader("StageItem", SpriteKind<StageItem>::loader());
    library->registerNodeLoader("AnimalStageDescPad", SpriteKind<AnimalStageDescPad>::loader());
    library->registerNodeLoader("MaterialStageDescPad", SpriteKind<MaterialStageDescPad>::loader());
    registerCollectionLoaders(library);
    registerAnimalDetailLoaders(library);
    registerSummonLoaders(library);
    registerEquipmentLoaders(library);
    registerFriendMailLoaders(library);
    registerSocialHubLoaders(library);
    registerRewardLoaders(library);
}
