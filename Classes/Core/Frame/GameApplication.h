#pragma once
// The game's application object: prepares the view, loads the settings,
// brings up the long-lived services, sets the asset search paths and runs the
// intro; pauses and resumes with the host activity.
//
// Ownership: the host (the headless runner through its application factory)
// owns the one instance for the life of the process. Main thread only.

#include <string>
#include <vector>

#include "engine/app/Application.h"

class PlatformServices;

class GameApplication : public engine::Application {
public:
    // The twenty asset folders, in search order.
    static const std::vector<std::string>& assetFolders();
    static constexpr const char* kExternalAssetFormat = "/storage/emulated/legacy/Android/data/%s/files/assets/";

    ~GameApplication() override;
    bool applicationLaunched() override;
    void applicationEnteredBackground() override;
    void applicationEnteringForeground() override;
    // A request unanswered, the game connection still connecting, or a
    // download in flight.
    bool isWaitingOnNetwork() const override;

    // The engine's paths, the twenty folders, the external "Background"
    // folder when the host names its package, the writable path last.
    static std::vector<std::string> buildSearchPaths();

    // Hands the scene side to the player state: fatal errors, server pushes
    // and the achievement and quest banners.
    static void connectGameServices();

    // The platform bridge's side of the life cycle (not owned; null: none).
    static void setPlatformServices(PlatformServices* services);
    static PlatformServices* getPlatformServices();
};
