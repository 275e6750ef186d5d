/*
 * Wires the start-up code into the game's singletons. install first registers the layout loaders,
 * then gives the scene manager its factories and hooks, runs the other modules' own installers,
 * and finally connects the network and player managers to their data source and receiver.
 * registerLoaders can also run alone, for code that only reads layouts.
 */
#include "Startup/StartupModule.h"

#include "Battle/Scene/BattleModule.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/Widgets/WidgetLoaders.h"
#include "GameModes/ChallengeManager.h"
#include "Network/NetManager.h"
#include "Platform/PlatformModule.h"
#include "PlayerManager/PlayerManager.h"
#include "Startup/AccountSettingsSource.h"
#include "Startup/EnterNameLayer.h"
#include "Startup/GCAccountBar.h"
#include "Startup/GameModeRecordHooks.h"
#include "Startup/InitLoadingLayer.h"
#include "Startup/InitScene.h"
#include "Startup/IntroduceLayer.h"
#include "Startup/LoginLayer.h"
#include "Startup/LoginLayerGameCenter.h"
#include "Startup/MaintainLayer.h"
#include "Startup/PrepareLayer.h"
#include "Startup/ServerBar.h"
#include "Startup/ServerLayer.h"
#include "Startup/StartupLoaders.h"
#include "Startup/UpdateAppLayer.h"
#include "Tutorial/TutorialModule.h"
#include "UIScene/BattleGroup/BattleModesModule.h"
#include "UIScene/BattleGroup/PvpLoaders.h"
#include "UIScene/BattleGroup/TeamLayer/TeamLayerModule.h"
#include "UIScene/Economy/EconomyLoaders.h"
#include "UIScene/UIScene.h"
#include "UIScene/UISceneModule.h"
#include "engine/layout/NodeLoaderLibrary.h"

void StartupModule::registerLoaders() {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    // Without a loader library this function registers nothing; install is not told and goes on
    // with the factories and hooks.
    if (!library) return;
    // The server list is built on the shared grid list.
    if (!library->getNodeLoader("WareHouseScroll")) registerWidgetLoaders(library);
    // The strings are the class names under which layouts ask for these nodes, so a renamed class
    // must keep its string or have its layouts changed with it.
    library->registerNodeLoader("EnterNameLayer", EnterNameLayerLoader::loader());
    library->registerNodeLoader("InitLoadingLayer", InitLoadingLayerLoader::loader());
    library->registerNodeLoader("IntroduceLayer", IntroduceLayerLoader::loader());
    library->registerNodeLoader("LoginLayer", LoginLayerLoader::loader());
    library->registerNodeLoader("LoginLayerGameCenter", LoginLayerGameCenterLoader::loader());
    library->registerNodeLoader("MaintainLayer", MaintainLayerLoader::loader());
    library->registerNodeLoader("PrepareLayer", PrepareLayerLoader::loader());
    library->registerNodeLoader("ServerLayer", ServerLayerLoader::loader());
    library->registerNodeLoader("UpdateAppLayer", UpdateAppLayerLoader::loader());
    library->registerNodeLoader("GCAccountBar", GCAccountBarLoader::loader());
    library->registerNodeLoader("ServerBar", ServerBarLoader::loader());
    // The hub's top bar, home page and customer-service panel.
    registerEconomyLoaders(library);
    TeamLayerModule::registerLoaders();
    registerPvpLoaders(library);
}

void StartupModule::install() {
    registerLoaders();
    SceneManager* scenes = SceneManager::getInstance();
    // The factories build a new scene at each call; no scene is made during install.
    scenes->setStartupSceneFactory([]() -> engine::Scene* { return InitScene::create(); });
    scenes->setHubSceneFactory([]() -> HubScene* { return UIScene::create(); });
    scenes->setGameModeHooks(GameModeRecordHooks::instance());
    BattleModule::install();
    BattleModesModule::registerLoaders();
    UISceneModule::registerLoaders();
    PlatformModule::install();
    TutorialModule::registerLoaders();
    NetManager::getInstance()->setSettingsSource(AccountSettingsSource::instance());
    // The lambda looks up the challenge manager when entries arrive, so installing does not itself
    // call getInstance on it.
    PlayerManager::getInstance()->setChallengeInfoLoader(
        [](const engine::VariantList& entries) { ChallengeManager::getInstance()->loadChallengeInfo(entries); });
}
