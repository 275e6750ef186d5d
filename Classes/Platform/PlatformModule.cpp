/*
 * Connects the game core to the platform managers through a services object, the natives table and
 * a logout callback.
 */
#include "Platform/PlatformModule.h"

#include "Core/Frame/BattleScene.h"
#include "Core/Frame/GameApplication.h"
#include "Core/Frame/PlatformServices.h"
#include "Platform/LocalNotification.h"
#include "Platform/PlatformNatives.h"
#include "Platform/ShopManager.h"
#include "Platform/ThirdPartySDKManager.h"

namespace {

class PlatformLifeCycle : public PlatformServices {
public:
    // Called for its effect alone: the first getInstance creates the manager and starts its timed
    // check.
    void startStoreManager() override { ShopManager::getInstance(); }
    void cancelAllNotify() override { LocalNotification::getInstance()->cancelAllNotify(); }
    void scheduleNotify() override { LocalNotification::getInstance()->scheduleNotify(); }
};

}  // namespace

void PlatformModule::install() {
    // Static because GameApplication receives its address, which must stay valid after install
    // returns.
    static PlatformLifeCycle lifeCycle;
    GameApplication::setPlatformServices(&lifeCycle);
    PlatformNatives::registerAll();
    BattleScene::setLogoutHandler([] { ThirdPartySDKManager::getInstance()->logout(); });
}
