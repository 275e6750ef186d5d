#include "Platform/ShopManager.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

constexpr const char* kCheckKey = "ShopManager::checkPurchase";

}  // namespace

ShopManager* ShopManager::getInstance() {
    static ShopManager* instance = [] {
        auto* made = new ShopManager();
        made->init();
        return made;
    }();
    return instance;
}

ShopManager::~ShopManager() { engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

bool ShopManager::init() {
    _purchaseState = PURCHASE_IDLE;
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { checkPurchase(dt); }, this,
                                                              kCheckInterval, false, kCheckKey);
    return true;
}

void ShopManager::checkPurchase(float) { ++_checkCount; }
