/*
 * Connects the battle's classes to the layout reader, the scene manager and the sprite frame
 * cache. registerLoaders maps class names used in layouts to loaders that make the matching nodes;
 * install does that first, then hands over the factory for the battle scene and the reader for
 * sprite sheets. Neither builds a scene: the factory runs only when it is called.
 */
#include "Battle/Scene/BattleModule.h"

#include "Battle/Scene/ActionBarSprite.h"
#include "Battle/Scene/AnimalActionButton.h"
#include "Battle/Scene/BackgroundLayerLoader.h"
#include "Battle/Scene/ChallengeHelpLayer.h"
#include "Battle/Scene/ChallengePad.h"
#include "Battle/Scene/FailGuideLayer.h"
#include "Battle/Scene/GameScene.h"
#include "Battle/Scene/LoadingLayerBattleLoader.h"
#include "Battle/Scene/LootItemIndicator.h"
#include "Battle/Scene/RageBar.h"
#include "Battle/Scene/RageEffect.h"
#include "Battle/Scene/RageIconItem.h"
#include "Battle/Scene/ResultModule.h"
#include "Battle/Scene/RetireLayer.h"
#include "Battle/Scene/RetireLayerChallenge.h"
#include "Battle/Scene/RetireLayerDuel.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/Widgets/WidgetLoaders.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/ImageMenuItemLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SpriteLoader.h"
#include "engine/platform/PlistReader.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

// A loader of the kind Base that makes T (the overlays whose own loaders come
// with their screens, and the display's widgets).
template <class Base, class T>
using OverlayLoader = engine::NodeLoaderFor<Base, T>;

}  // namespace

// The shared widget loaders are added only when "ClipBar" is unknown, so that one name stands for
// the whole set. Registering it alone beforehand would keep the other widgets of the set out.
void BattleModule::registerLoaders() {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    // Without a library nothing is registered, the result module's loaders included, yet install
    // still goes on to set the scene factory and the sheet reader.
    if (!library) return;
    // The display's gauges and icons are built on the shared clipped bars.
    if (!library->getNodeLoader("ClipBar")) registerWidgetLoaders(library);
    library->registerNodeLoader("LoadingLayerBattle", LoadingLayerBattleLoader::loader());
    library->registerNodeLoader("BackgroundLayer", BackgroundLayerLoader::loader());
    // The first template argument has to fit the base class of the second: the loader kind handles
    // the node as that base. RetireLayer therefore goes with the colour layer loader, and the
    // sprite widgets below with the sprite loader. The string is the lookup key and must match the
    // class name written in the layout.
    library->registerNodeLoader("RetireLayer", OverlayLoader<engine::ColorLayerLoader, RetireLayer>::loader());
    library->registerNodeLoader("RetireLayerDuel", OverlayLoader<engine::ColorLayerLoader, RetireLayerDuel>::loader());
    library->registerNodeLoader("RetireLayerChallenge",
                                OverlayLoader<engine::ColorLayerLoader, RetireLayerChallenge>::loader());
    library->registerNodeLoader("FailGuideLayer", OverlayLoader<engine::LayerLoader, FailGuideLayer>::loader());
    library->registerNodeLoader("ChallengeHelpLayer",
                                OverlayLoader<engine::ColorLayerLoader, ChallengeHelpLayer>::loader());
    library->registerNodeLoader("ActionBarSprite", OverlayLoader<engine::SpriteLoader, ActionBarSprite>::loader());
    library->registerNodeLoader("ChallengePad", OverlayLoader<engine::SpriteLoader, ChallengePad>::loader());
    library->registerNodeLoader("LootItemIndicator", OverlayLoader<engine::SpriteLoader, LootItemIndicator>::loader());
    library->registerNodeLoader("RageBar", OverlayLoader<engine::SpriteLoader, RageBar>::loader());
    library->registerNodeLoader("RageEffect", OverlayLoader<engine::SpriteLoader, RageEffect>::loader());
    library->registerNodeLoader("RageIconItem", OverlayLoader<engine::SpriteLoader, RageIconItem>::loader());
    // The one entry here built on the menu item loader, since the button is made as an image menu
    // item and not as a plain sprite.
    library->registerNodeLoader("AnimalActionButton",
                                OverlayLoader<engine::ImageMenuItemLoader, AnimalActionButton>::loader());
    // Called from here and not only from install, so that code taking the loaders alone can read
    // the result layouts too.
    ResultModule::registerLoaders();
}

void BattleModule::install() {
    registerLoaders();
    // The lambda captures nothing, so it may outlive this call, and each call of it creates a new
    // GameScene.
    SceneManager::getInstance()->setBattleSceneFactory([]() -> engine::Scene* { return GameScene::create(); });
    ResultModule::install();
    // The battle's frame lists are plain property lists on the search path.
    engine::SpriteFrameCache::getInstance()->setSheetLoader(
        [](const std::string& path) { return engine::PlistReader::readMapFromFile(path); });
}
