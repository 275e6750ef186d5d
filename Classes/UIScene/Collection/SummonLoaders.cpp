/*
 * Registers a loader for each summon-related layer, so that layouts can create these classes by
 * name. It is one call that must be made before any layout naming them is read.
 */
#include "UIScene/Collection/SummonLoaders.h"

#include "UIScene/Collection/MagicLayer.h"
#include "UIScene/Collection/SummonDiamondLayer.h"
#include "UIScene/Collection/SummonEffectLayer.h"
#include "UIScene/Collection/SummonEventLayer.h"
#include "UIScene/Collection/SummonGoldLayer.h"
#include "UIScene/Collection/SummonLayer.h"
#include "UIScene/Collection/SummonResultLayer.h"
#include "UIScene/Collection/SummonVipLayer.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"

namespace {

// Each class gets the colour layer's loader with only the created type exchanged, so a new layer
// needs just one more registration line.
template <class T>
using Loader = engine::NodeLoaderFor<engine::ColorLayerLoader, T>;

}  // namespace

bool registerSummonLoaders(engine::NodeLoaderLibrary* library) {
    // A null library registers nothing and is reported as false.
    if (!library) return false;
    // The string, not the C++ type, is the key for lookup, so renaming a class leaves its layouts
    // working as long as the string stays.
    library->registerNodeLoader("SummonLayer", Loader<SummonLayer>::loader());
    library->registerNodeLoader("SummonDiamondLayer", Loader<SummonDiamondLayer>::loader());
    library->registerNodeLoader("SummonGoldLayer", Loader<SummonGoldLayer>::loader());
    library->registerNodeLoader("SummonVipLayer", Loader<SummonVipLayer>::loader());
    library->registerNodeLoader("SummonEventLayer", Loader<SummonEventLayer>::loader());
    library->registerNodeLoader("MagicLayer", Loader<MagicLayer>::loader());
    library->registerNodeLoader("SummonEffectLayer", Loader<SummonEffectLayer>::loader());
    library->registerNodeLoader("SummonResultLayer", Loader<SummonResultLayer>::loader());
    return true;
}
