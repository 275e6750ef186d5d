/*
 * Drives the game's life cycle from the host's callbacks. Launch builds up in a fixed order: view,
 * settings, sound, search paths, platform services, scene connections and at last the intro scene.
 * The background and foreground callbacks mirror each other for animation, music and
 * notifications. The platform bridge is one shared pointer that may be missing, so its users fetch
 * it through a helper that logs the step and returns null.
 */
#include "Core/Frame/GameApplication.h"

#include <cstdio>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/PlatformServices.h"
#include "Core/Frame/ProtectedCredentialStore.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Network/NetEnums.h"
#include "Network/NetManager.h"
#include "Network/zq_sockets.h"
#include "PlayerManager/AchievementManager.h"
#include "PlayerManager/DailyQuestManager.h"
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/PlayerStateEvents.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/base/Log.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"

namespace {

// Set from outside through setPlatformServices and never deleted here; it must outlive its use and
// be set before launch for the launch steps to reach it.
PlatformServices* g_platform = nullptr;

PlatformServices* platform(const char* step) {
    if (!g_platform) ENGINE_LOG("%s: no platform bridge", step);
    return g_platform;
}

// The package's external asset folder, or "" when the host cannot name it.
std::string externalAssetFolder() {
    // Two host calls are needed: the static getter yields the activity, then the package name is
    // asked of that object. A failed lookup or an empty name gives "", which buildSearchPaths
    // leaves out.
    host::MethodInfo getter;
    if (!host::HostBridge::getStaticMethodInfo(getter, host::kMainActivityClass, "getInstance",
                                               host::kObjectGetterSignature)) {
        ENGINE_LOG("getInstance is null");
        return std::string();
    }
    const host::HostObject activity = host::HostBridge::callStatic(getter).asObject();
    host::MethodInfo packageName;
    if (!host::HostBridge::getMethodInfo(packageName, host::kMainActivityClass, "getAppPackageName",
                                         "()Ljava/lang/String;")) {
        ENGINE_LOG("getAppPackageName is null");
        return std::string();
    }
    const std::string package = host::HostBridge::callOn(packageName, activity).asText();
    if (package.empty()) {
        ENGINE_LOG("getAppPackageName is null");
        return std::string();
    }
    char folder[512];
    // A package "a.b" gives "/storage/emulated/legacy/Android/data/a.b/files/assets/" and, with
    // the suffix below, ends in "assets/Background". The buffer bounds the formatted part to 511
    // characters.
    std::snprintf(folder, sizeof folder, GameApplication::kExternalAssetFormat, package.c_str());
    return std::string(folder) + "Background";
}

}  // namespace

const std::vector<std::string>& GameApplication::assetFolders() {
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // order matters: where two folders hold the same file name, the earlier one is searched first.
    static const std::vector<std::string> folders = {
        "Background",
        "BackgroundMusic",
        "BattleBG",
        "BuilderExport",
        "Character",
        "GameFont",
        "GeneralPic",
        "Paticle",
        "SoundEffect",
        "UIFont",
        "DebugPic",
        "Language",
        "ArtProduction",
        "ArtProduction/Adventure",
        "ArtProduction/Battle",
        "ArtProduction/Battle/Battle_Character",
        "ArtProduction/Battle/BattleScene",
        "ArtProduction/Battle/Misc",
        "ArtProduction/General",
        "ArtProduction/UI",
    };
    return folders;
}

GameApplication::~GameApplication() = default;

void GameApplication::setPlatformServices(PlatformServices* services) { g_platform = services; }

PlatformServices* GameApplication::getPlatformServices() { return g_platform; }

std::vector<std::string> GameApplication::buildSearchPaths() {
    // Starts from the paths FileUtils holds at this moment, so those keep precedence over the
    // game's folders appended after them.
    std::vector<std::string> paths = engine::FileUtils::getInstance().getSearchPaths();
    const std::vector<std::string>& folders = assetFolders();
    paths.insert(paths.end(), folders.begin(), folders.end());
    const std::string external = externalAssetFolder();
    if (!external.empty()) paths.push_back(external);
    paths.push_back(DataManager::getGameDataPath());
    return paths;
}

// The player state cannot see the scene side (it sits below it), so the
// banners, pushes and fatal errors are connected here, once.
void GameApplication::connectGameServices() {
    SceneManager* scenes = SceneManager::getInstance();
    PlayerManager::getInstance()->setSceneEvents(scenes);
    PlayerStateEvents::install();
    // The presenters look SceneManager up on each call instead of capturing a pointer, unlike
    // setSceneEvents above, which is handed the object itself.
    AchievementManager::getInstance()->setIndicatorPresenter(
        [](int index, int value) { return SceneManager::getInstance()->showAchievementIndicator(index, value); });
    DailyQuestManager::getInstance()->setIndicatorPresenter(
        [](int questID) { return SceneManager::getInstance()->showQuestIndicator(questID); });
}

bool GameApplication::applicationLaunched() {
    engine::Director* director = engine::Director::getInstance();
    // A view that the host has already set is kept; one is created only when none exists, and
    // launch fails if that cannot be done.
    if (!director->getOpenGLView()) {
        engine::GLView* view = engine::GLView::create("Pelmoran");
        if (!view) return false;
        director->setOpenGLView(view);
    }
    const engine::Size design = DataManager::getInstance()->getViewSize();
    // EXACT_FIT stretches the design size over the whole view, so the picture fills the screen
    // even when the proportions differ.
    director->getOpenGLView()->setDesignResolutionSize(design.width, design.height,
                                                       engine::ResolutionPolicy::EXACT_FIT);
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);

    AccountManager* settings = AccountManager::sharedAccountManager();
    // Secrets go to the host's protected storage, never into "data.save".
    static ProtectedCredentialStore credentials;
    // The store must be in place before loadData, which may need it. It is static because the
    // settings go on using it after this method returns.
    settings->setCredentialStore(&credentials);
    settings->loadData();
    settings->checkLanguage();
    // Reads the mute switches, so after the settings.
    SoundController::getInstance();

    // Must precede the intro, whose layout is requested by bare file name and found through these
    // paths.
    engine::FileUtils::getInstance().setSearchPaths(buildSearchPaths());

    // Without a bridge both steps are skipped and launch goes on.
    if (PlatformServices* services = platform("launch")) {
        services->cancelAllNotify();
        services->startStoreManager();
    }
    connectGameServices();
    // Comes last, since the scene relies on the view, settings, paths and connections made above.
    SceneManager::getInstance()->runIntroScene();
    return true;
}

void GameApplication::applicationEnteredBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::SimpleAudioEngine::getInstance()->pauseBackgroundMusic();
    // The notifications scheduled here are cancelled on return to the foreground, and also at the
    // next launch if the process ended meanwhile.
    if (PlatformServices* services = platform("background")) services->scheduleNotify();
}

void GameApplication::applicationEnteringForeground() {
    engine::Director::getInstance()->startAnimation();
    if (PlatformServices* services = platform("foreground")) services->cancelAllNotify();
    engine::SimpleAudioEngine::getInstance()->resumeBackgroundMusic();
    LocalizationManager::getInstance()->checkLocal();
    SceneManager::getInstance()->checkVideoPlayerState();
}

bool GameApplication::isWaitingOnNetwork() const {
    // The tests run in turn and the first that holds decides. With no request outstanding and no
    // connection being made, a single running download still gives 1 > 0, so the answer is true.
    if (zq_sockets::singleton().get_oldest_time() != 0) return true;
    if (NetManager::getInstance()->getNetState() == NET_STATE_CONNECTING) return true;
    return engine::HttpClient::pendingOfInstance() > 0;
}
