/*
 * Fills the layout library with the loaders of the battle mode screens, so that nodes of these
 * classes can be built by name when a layout is read. Full pages and dialogs build on the colour
 * layer loader, rows and cells on the sprite loader. The shared widgets go in first if they are
 * not there yet, and the whole registration has to run before a layout that uses these names is
 * read.
 */
#include "UIScene/BattleGroup/BattleModesModule.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/Widgets/WidgetLoaders.h"
#include "UIScene/BattleGroup/ChallengeIconItem.h"
#include "UIScene/BattleGroup/ChallengeLayer.h"
#include "UIScene/BattleGroup/EliteStageRefresh.h"
#include "UIScene/BattleGroup/LackRaidCardLayer.h"
#include "UIScene/BattleGroup/MaterialStageLayer.h"
#include "UIScene/BattleGroup/MaterialStagePad.h"
#include "UIScene/BattleGroup/RiftAnimalItem.h"
#include "UIScene/BattleGroup/RiftLayer.h"
#include "UIScene/BattleGroup/RiftResetConfirmLayer.h"
#include "UIScene/BattleGroup/TeamLayer/RiftTeamItem.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderRiftLayer.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SpriteLoader.h"

namespace {

template <class Base, class T>
using ScreenLoader = engine::NodeLoaderFor<Base, T>;

// For full pages and dialogs, which take their layout properties as a colour layer.
template <class T>
using PageLoader = ScreenLoader<engine::ColorLayerLoader, T>;
// For rows and cells, which take their layout properties as a sprite.
template <class T>
using ItemLoader = ScreenLoader<engine::SpriteLoader, T>;

}  // namespace

// ClipBar stands for the whole widget set here: if that one loader is present, the others are
// taken as registered too.
void BattleModesModule::registerLoaders() {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    // Without a library the call does nothing, and a later call can still do the full job.
    if (!library) return;
    // The rows and pages are built on the shared lists, bars and icons.
    if (!library->getNodeLoader("ClipBar")) registerWidgetLoaders(library);
    // The string is the key the loader is found by, so it must stay the same as the name used in
    // the layouts.
    library->registerNodeLoader("MaterialStageLayer", PageLoader<MaterialStageLayer>::loader());
    library->registerNodeLoader("MaterialStagePad", ItemLoader<MaterialStagePad>::loader());
    library->registerNodeLoader("RiftLayer", PageLoader<RiftLayer>::loader());
    library->registerNodeLoader("RiftAnimalItem", ItemLoader<RiftAnimalItem>::loader());
    library->registerNodeLoader("RiftResetConfirmLayer", PageLoader<RiftResetConfirmLayer>::loader());
    library->registerNodeLoader("ChallengeLayer", PageLoader<ChallengeLayer>::loader());
    library->registerNodeLoader("ChallengeIconItem", ItemLoader<ChallengeIconItem>::loader());
    library->registerNodeLoader("LackRaidCardLayer", PageLoader<LackRaidCardLayer>::loader());
    library->registerNodeLoader("EliteStageRefresh", PageLoader<EliteStageRefresh>::loader());
    library->registerNodeLoader("TeamBuilderRiftLayer", PageLoader<TeamBuilderRiftLayer>::loader());
    library->registerNodeLoader("RiftTeamItem", ItemLoader<RiftTeamItem>::loader());
}
