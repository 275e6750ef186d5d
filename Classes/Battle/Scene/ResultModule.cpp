/*
 * Connects the result screens to the layout reader and to the scene switch. Loaders are stored
 * under class names, so that reading a layout can build the right node type for each custom class
 * it names. Two factories then let the scene manager make a result scene without knowing its type:
 * one for an ordinary battle result, one for a list of sweep results. Both create the scene and
 * set it up before handing it over.
 */
#include "Battle/Scene/ResultModule.h"

#include "Battle/Scene/AdvResultLayer.h"
#include "Battle/Scene/AdvResultLayerFriend.h"
#include "Battle/Scene/BaseLevelup.h"
#include "Battle/Scene/BaseResult.h"
#include "Battle/Scene/ChallengeResultLayer.h"
#include "Battle/Scene/DuelResultCup.h"
#include "Battle/Scene/DuelResultLayer.h"
#include "Battle/Scene/DuelResultLeague.h"
#include "Battle/Scene/NextEffect.h"
#include "Battle/Scene/RaidResultLayer.h"
#include "Battle/Scene/ResultBox.h"
#include "Battle/Scene/ResultBoxTab.h"
#include "Battle/Scene/ResultFriendPad.h"
#include "Battle/Scene/ResultLayer.h"
#include "Battle/Scene/ResultScene.h"
#include "Battle/Scene/ResultVictoryStar.h"
#include "Battle/Scene/RiftResultLayer.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/Widgets/WidgetLoaders.h"
#include "UIScene/AnimalCardLayerLoader.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SpriteLoader.h"

namespace {

// A loader of the kind Base that makes T.
template <class Base, class T>
using ResultLoader = engine::NodeLoaderFor<Base, T>;

// The three aliases differ in the base loader, which must fit the engine class that T derives
// from: ResultLayer is a Layer, while the star pad, friend pad and chest row are Sprites.
template <class T>
using LayerKind = ResultLoader<engine::LayerLoader, T>;
template <class T>
using ColorLayerKind = ResultLoader<engine::ColorLayerLoader, T>;
template <class T>
using SpriteKind = ResultLoader<engine::SpriteLoader, T>;

}  // namespace

// Can be called without install, and again later: the library is shared, and the same names are
// registered with the same kinds of loader.
void ResultModule::registerLoaders() {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    // Without a library no loader is registered, but install still goes on to set both factories.
    if (!library) return;
    // The chests show the shared icons.
    if (!library->getNodeLoader("AnimalIconItem")) registerWidgetLoaders(library);
    // The string is the key that getNodeLoader looks up, so it has to match the class name used in
    // the layouts; renaming a C++ class alone must not change it.
    library->registerNodeLoader("AdvResultLayer", LayerKind<AdvResultLayer>::loader());
    library->registerNodeLoader("AdvResultLayerFriend", LayerKind<AdvResultLayerFriend>::loader());
    library->registerNodeLoader("BaseLevelup", LayerKind<BaseLevelup>::loader());
    // The one page registered here with the colour layer loader, so its base differs from the
    // LayerKind pages around it.
    library->registerNodeLoader("BaseResult", ColorLayerKind<BaseResult>::loader());
    library->registerNodeLoader("ChallengeResultLayer", LayerKind<ChallengeResultLayer>::loader());
    library->registerNodeLoader("RaidResultLayer", LayerKind<RaidResultLayer>::loader());
    library->registerNodeLoader("RiftResultLayer", LayerKind<RiftResultLayer>::loader());
    library->registerNodeLoader("DuelResultCup", SpriteKind<DuelResultCup>::loader());
    library->registerNodeLoader("DuelResultLayer", LayerKind<DuelResultLayer>::loader());
    library->registerNodeLoader("DuelResultLeague", SpriteKind<DuelResultLeague>::loader());
    library->registerNodeLoader("NextEffect", SpriteKind<NextEffect>::loader());
    library->registerNodeLoader("ResultBox", SpriteKind<ResultBox>::loader());
    library->registerNodeLoader("ResultBoxTab", SpriteKind<ResultBoxTab>::loader());
    library->registerNodeLoader("ResultFriendPad", SpriteKind<ResultFriendPad>::loader());
    library->registerNodeLoader("ResultLayer", LayerKind<ResultLayer>::loader());
    library->registerNodeLoader("ResultVictoryStar", SpriteKind<ResultVictoryStar>::loader());
    // This overlay brings a loader class of its own instead of one made from the templates above.
    library->registerNodeLoader("AnimalCardLayer", AnimalCardLayerLoader::loader());
}

// The loaders come first, because a factory may read a page layout while it sets up its scene, as
// the duel and sweep flows do.
void ResultModule::install() {
    registerLoaders();
    SceneManager* scenes = SceneManager::getInstance();
    // Captures nothing, so the factory can outlive this call without holding on to any object.
    scenes->setResultSceneFactory([](int type, bool isWin) -> engine::Scene* {
        ResultScene* scene = ResultScene::create();
        // Setup happens before the scene is returned, so a page that could not be read is already
        // noted when prepareScene runs. A failed create yields null, which is passed on to the
        // scene manager.
        if (scene) scene->setupSceneWithType(type, isWin);
        return scene;
    });
    scenes->setRaidResultSceneFactory(
        [](const engine::VariantList& results, int stageType, int stageKey) -> engine::Scene* {
            ResultScene* scene = ResultScene::create();
            // Raid results bypass setupSceneWithType: the list and the stage travel straight to
            // the sweep page, and no win flag is given.
            if (scene) scene->setupSceneWithRaidArray(results, stageType, stageKey);
            return scene;
        });
}
