/*
 * Registers the equipment screens' node loaders by name, so that layouts can create them. As each
 * entry is made from its class type, a new screen needs both its header and a line in
 * registerEquipmentLoaders.
 */
#include "UIScene/Collection/EquipmentLoaders.h"

#include "UIScene/Collection/EquipmentDetailLayer.h"
#include "UIScene/Collection/MaterialDetailDialog.h"
#include "UIScene/Collection/MaterialGetList.h"
#include "UIScene/Collection/SetEquipLayer.h"
#include "UIScene/Collection/WareHouseLayerEquipmentTarget.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

// Base is the engine loader matching the class T derives from; Screen below fixes it to the
// colour-layer loader.
template <class Base, class T>
using Loader = engine::NodeLoaderFor<Base, T>;

template <class T>
using Screen = Loader<engine::ColorLayerLoader, T>;

}  // namespace

bool registerEquipmentLoaders(engine::NodeLoaderLibrary* library) {
    if (!library) return false;
    library->registerNodeLoader("WareHouseLayerEquipmentTarget", Screen<WareHouseLayerEquipmentTarget>::loader());
    library->registerNodeLoader("EquipmentDetailLayer", Screen<EquipmentDetailLayer>::loader());
    library->registerNodeLoader("MaterialDetailDialog", Screen<MaterialDetailDialog>::loader());
    library->registerNodeLoader("MaterialGetList", Screen<MaterialGetList>::loader());
    // The set panel is the one entry built on the plain layer loader, so it cannot use the Screen
    // shorthand.
    library->registerNodeLoader("SetEquipLayer", Loader<engine::LayerLoader, SetEquipLayer>::loader());
    return true;
}
