/*
 * Keeps the process-wide store manager and the rules its kinds share: product ids, prices and the
 * timed check. getInstance fills the slot on demand, while setInstance swaps it, and init arms the
 * check for whichever class is being set up.
 */
#include "Platform/ShopManager.h"

#include <cstdio>

#include "Core/DataManager.h"
#include "Platform/OrvixIABManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

ShopManager* g_instance = nullptr;  // retained; never released at exit

}  // namespace

ShopManager* ShopManager::getInstance() {
    if (!g_instance) {
        // The reference from new is the one g_instance holds, so there is no retain and no
        // autorelease here.
        auto* made = new OrvixIABManager();
        made->init();
        g_instance = made;
    }
    return g_instance;
}

void ShopManager::setInstance(ShopManager* manager) {
    // Retained before the old one is released: setting the current manager again could otherwise
    // destroy it halfway through.
    if (manager) manager->retain();
    ShopManager* previous = g_instance;
    g_instance = manager;
    if (previous) previous->release();
}

std::string ShopManager::getProductID(BuyType type) {
    if (type < 0 || type >= kProductCount) return std::string();
    return "hobrin_" + std::to_string(static_cast<int>(type) + 1);
}

float ShopManager::fectchPriceByBuyType(BuyType type) {
    if (type < 0 || type >= kProductCount) return 0.0f;
    char key[64];
    if (type == BUY_TYPE_MONTHLY_CARD)
        std::snprintf(key, sizeof key, "MB_STORE_MOONTHLY_PRICE");
    else
        std::snprintf(key, sizeof key, "MB_STORE_BUYDIAMOND_%d_PRICE", static_cast<int>(type) + 1);
    return DataManager::getInstance()->getConstantParam(key).asFloat();
}

bool ShopManager::init() {
    if (!engine::Node::init()) return false;
    _shopDelegate = nullptr;
    startCheck();
    return true;
}

void ShopManager::startCheck() {
    // managerCheck is virtual, so this one timer runs the derived class's check.
    engine::Director::getInstance()->getScheduler()->schedule([this](float dt) { managerCheck(dt); }, this,
                                                              kCheckInterval, false, kCheckKey);
}
