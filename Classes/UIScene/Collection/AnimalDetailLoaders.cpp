/*
 * Fills a node loader library with fourteen entries, each pairing a class name with the loader for
 * that class. The three aliases fix which engine loader a class builds on: colour layer for
 * dialogs, plain layer for panels, sprite for rows, icons and bars. The one function hands the
 * entries to the library in a single pass and keeps no state of its own.
 */
#include "UIScene/Collection/AnimalDetailLoaders.h"

#include "UIScene/Collection/AnimalDetailEquipBar.h"
#include "UIScene/Collection/AnimalDetailEquipPanel.h"
#include "UIScene/Collection/AnimalDetailEvolvePanel.h"
#include "UIScene/Collection/AnimalDetailIcon.h"
#include "UIScene/Collection/AnimalDetailLayer.h"
#include "UIScene/Collection/AnimalDetailMainPanel.h"
#include "UIScene/Collection/AnimalDetailSkillPanel.h"
#include "UIScene/Collection/AnimalEvolveResultDialog.h"
#include "UIScene/Collection/AnimalLeaderSkillItem.h"
#include "UIScene/Collection/AnimalRageSkillItem.h"
#include "UIScene/Collection/AnimalRareUpResultDialog.h"
#include "UIScene/Collection/AnimalSkillItem.h"
#include "UIScene/Collection/AnimalSkillPad.h"
#include "UIScene/Collection/EvolveMaterialIcon.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SpriteLoader.h"

namespace {

// Base is the engine loader that T's loader extends, so it has to suit the kind of node T is.
template <class Base, class T>
using Loader = engine::NodeLoaderFor<Base, T>;

template <class T>
using Dialog = Loader<engine::ColorLayerLoader, T>;
template <class T>
using Panel = Loader<engine::LayerLoader, T>;
template <class T>
using Widget = Loader<engine::SpriteLoader, T>;

}  // namespace

// A null library is refused before anything is registered, so there is no partly filled result to
// undo.
bool registerAnimalDetailLoaders(engine::NodeLoaderLibrary* library) {
    if (!library) return false;
    // The string is the lookup key and the template argument the class behind it. The compiler
    // can't check that the two agree, so a renamed class needs both changed.
    library->registerNodeLoader("AnimalDetailLayer", Dialog<AnimalDetailLayer>::loader());
    library->registerNodeLoader("AnimalEvolveResultDialog", Dialog<AnimalEvolveResultDialog>::loader());
    library->registerNodeLoader("AnimalRareUpResultDialog", Dialog<AnimalRareUpResultDialog>::loader());
    library->registerNodeLoader("AnimalDetailMainPanel", Panel<AnimalDetailMainPanel>::loader());
    library->registerNodeLoader("AnimalSkillPad", Panel<AnimalSkillPad>::loader());
    library->registerNodeLoader("AnimalDetailSkillPanel", Panel<AnimalDetailSkillPanel>::loader());
    library->registerNodeLoader("AnimalDetailEvolvePanel", Panel<AnimalDetailEvolvePanel>::loader());
    library->registerNodeLoader("AnimalDetailEquipPanel", Panel<AnimalDetailEquipPanel>::loader());
    // Sprite-based entries start here; a class moved to another base node needs another alias too.
    library->registerNodeLoader("AnimalSkillItem", Widget<AnimalSkillItem>::loader());
    library->registerNodeLoader("AnimalRageSkillItem", Widget<AnimalRageSkillItem>::loader());
    library->registerNodeLoader("AnimalLeaderSkillItem", Widget<AnimalLeaderSkillItem>::loader());
    library->registerNodeLoader("AnimalDetailIcon", Widget<AnimalDetailIcon>::loader());
    library->registerNodeLoader("AnimalDetailEquipBar", Widget<AnimalDetailEquipBar>::loader());
    library->registerNodeLoader("EvolveMaterialIcon", Widget<EvolveMaterialIcon>::loader());
    return true;
}
