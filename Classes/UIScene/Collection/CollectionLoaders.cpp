/*
 * Fills a loader library with one entry for each node class of these screens, so that layouts can
 * build them by name. registerCollectionLoaders pairs a name with the loader of its class, and the
 * two templates before it say which engine loader serves as the base. Only loaders are handed over
 * here; no screen is created or set up.
 */
#include "UIScene/Collection/CollectionLoaders.h"

#include "UIScene/Collection/FuseBookResultDialog.h"
#include "UIScene/Collection/FuseItem.h"
#include "UIScene/Collection/RecastAnimalConfirmDialog.h"
#include "UIScene/Collection/RecastResultDialog.h"
#include "UIScene/Collection/WareHouseLayerGeneral.h"
#include "UIScene/Collection/WareHouseOrderSelectLayer.h"
#include "UIScene/Collection/WareHouseScrollGeneral.h"
#include "UIScene/Economy/SellAnimalConfirmLayer.h"
#include "UIScene/Economy/SellEquipConfirmLayer.h"
#include "UIScene/Economy/SellMaterialConfirmLayer.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace {

// Base has to fit the engine class that T derives from, since it handles the part of the layout
// common to that class.
template <class Base, class T>
using Loader = engine::NodeLoaderFor<Base, T>;

template <class T>
using Screen = Loader<engine::ColorLayerLoader, T>;

}  // namespace

bool registerCollectionLoaders(engine::NodeLoaderLibrary* library) {
    // The check comes before the first entry, so a false result means that nothing was registered.
    if (!library) return false;
    library->registerNodeLoader("WareHouseLayerGeneral", Screen<WareHouseLayerGeneral>::loader());
    library->registerNodeLoader("WareHouseOrderSelectLayer", Screen<WareHouseOrderSelectLayer>::loader());
    library->registerNodeLoader("FuseBookResultDialog", Screen<FuseBookResultDialog>::loader());
    library->registerNodeLoader("RecastAnimalConfirmDialog", Screen<RecastAnimalConfirmDialog>::loader());
    library->registerNodeLoader("RecastResultDialog", Screen<RecastResultDialog>::loader());
    library->registerNodeLoader("SellEquipConfirmLayer", Screen<SellEquipConfirmLayer>::loader());
    library->registerNodeLoader("SellMaterialConfirmLayer", Screen<SellMaterialConfirmLayer>::loader());
    library->registerNodeLoader("SellAnimalConfirmLayer", Screen<SellAnimalConfirmLayer>::loader());
    // FuseItem reaches engine::Sprite through FuseBaseItem, so it takes the sprite loader instead
    // of the colour-layer one.
    library->registerNodeLoader("FuseItem", Loader<engine::SpriteLoader, FuseItem>::loader());
    library->registerNodeLoader("WareHouseScrollGeneral",
                                Loader<engine::ScrollViewLoader, WareHouseScrollGeneral>::loader());
    return true;
}
