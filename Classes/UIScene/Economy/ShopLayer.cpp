/*
 * Runs the store page and mirrors the state of the store manager. Set-up loads the tier rows,
 * fills the VIP display and registers the page as the manager's delegate; a tier press then only
 * asks the manager to buy, and the manager reports back through startPurchase, stopPurchase and
 * reSetPrice. While _isPurchase is set, the tier, privilege and shop buttons do nothing. The
 * registration must be withdrawn before the page dies, because the manager holds a pointer it does
 * not own.
 */
#include "UIScene/Economy/ShopLayer.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Economy/PrivilegeDesc.h"
#include "UIScene/Economy/PurchaseItem.h"
#include "UIScene/Economy/VipDesc.h"
#include "UIScene/Economy/VipExpBar.h"
#include "engine/base/Log.h"
#include "engine/controls/ScrollView.h"

ShopLayer* ShopLayer::create() { return engine::createAndInit<ShopLayer>(); }

// A second guard after cleanup; once either has withdrawn, _registered is false and the other call
// does nothing.
ShopLayer::~ShopLayer() { withdrawAsDelegate(); }

engine::MenuHandler ShopLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    using Press = void (ShopLayer::*)(engine::Ref*);
    // Built once and shared by all stores, since it holds member pointers and no instance. The
    // handler made from it captures this, so it must not be called after the layer is gone.
    static const std::pair<const char*, Press> kPresses[] = {
        {"tire1Press", &ShopLayer::tire1Press}, {"tire2Press", &ShopLayer::tire2Press},
        {"tire3Press", &ShopLayer::tire3Press}, {"tire4Press", &ShopLayer::tire4Press},
        {"tire5Press", &ShopLayer::tire5Press}, {"tire6Press", &ShopLayer::tire6Press},
        {"tire7Press", &ShopLayer::tire7Press}, {"privilegePress", &ShopLayer::privilegePress},
        {"shopPress", &ShopLayer::shopPress},   {"backButtonPressed", &ShopLayer::backButtonPressed},
    };
    for (const auto& binding : kPresses)
        if (name == binding.first)
            return [this, press = binding.second](engine::Ref* sender) { (this->*press)(sender); };
    return {};
}

void ShopLayer::runStoreView() {
    widgets::runTimeline(this, PlayerManager::getInstance()->getIsVerify() ? "arrange_verify" : "arrange_normal");
}

void ShopLayer::setupWithScene(HubScene* scene) {
    UILayer::setupWithScene(scene);
    runStoreView();
    const char* rowsFile =
        PlayerManager::getInstance()->monthlyCardEnabled ? "Elm_ShopItem.uilx" : "Elm_ShopItemNoMonthCard.uilx";
    // A missing or different root node gives null. The store then opens without rows, and _item
    // stays null, which stopPurchase and reSetPrice test for.
    auto* rows = dynamic_cast<PurchaseItem*>(LayoutManager::readNodeGraph(rowsFile, nullptr));
    if (!rows) ENGINE_WARN("store: %s holds no tier rows", rowsFile);
    auto* view = dynamic_cast<engine::ScrollView*>(getChildByTag(kRowsView));
    if (rows) {
        rows->setTag(kRows);
        // Without a scroll view the rows hang directly on the store under the same tag, so they
        // still appear but do not scroll.
        if (view)
            view->setContainer(rows);
        else
            addChild(rows, 0, kRows);
        rows->setupWithShopLayer(this);
    }
    _item = rows;
    _isPurchase = false;
    if (auto* bar = dynamic_cast<VipExpBar*>(getChildByTag(kVipBar))) bar->setupBar();
    updateVipDisplay();
    ShopManager* shop = ShopManager::getInstance();
    shop->setShopDelegate(this);
    _registered = true;
    // A store can open while a purchase is still running. It then starts blocked, and this has to
    // come after runStoreView so that the purchase timeline is the last one started. Being the
    // delegate by now, it receives the stopPurchase that unblocks it.
    if (shop->isInPurchase()) {
        widgets::runTimeline(this, "arrange_purchase");
        _isPurchase = true;
    }
}

void ShopLayer::resumeLayer() {
    // Read before the base call, which ends the pause. Only a store that was really paused and
    // still has a parent registers again, so a detached one does not take the reports.
    const bool wasPaused = isPaused();
    UILayer::resumeLayer();
    // An overlay that closed above this store withdrew; the store takes the
    // manager's reports again.
    if (wasPaused && getParent()) {
        ShopManager::getInstance()->setShopDelegate(this);
        _registered = true;
    }
}

void ShopLayer::cleanup() {
    withdrawAsDelegate();
    UILayer::cleanup();
}

void ShopLayer::withdrawAsDelegate() {
    // A store that never registered has nothing to withdraw (and makes no
    // manager for it).
    if (!_registered) return;
    _registered = false;
    ShopManager* shop = ShopManager::getInstance();
    // If a newer store has registered meanwhile, its registration is left alone. The cast matters
    // because, with several base classes, the delegate part may have another address than the
    // object.
    if (shop->getShopDelegate() == static_cast<ShopPurchaseDelegate*>(this)) shop->setShopDelegate(nullptr);
}

void ShopLayer::updateVipDisplay() {
    PlayerManager* player = PlayerManager::getInstance();
    // The level is padded to two digits: level 3 gives "Label_shop_vip_03.png".
    widgets::showFrame(getChildByTag(kVipBadge), engine::formatText("Label_shop_vip_%02d.png", player->getVipLevel()));
    if (auto* bar = dynamic_cast<VipExpBar*>(getChildByTag(kVipBar))) bar->setupBarRate();
    if (auto* desc = dynamic_cast<VipDesc*>(getChildByTag(kVipDesc))) desc->setupDesc();
}

void ShopLayer::startPurchase() {
    widgets::runTimeline(this, "arrange_purchase");
    _isPurchase = true;
}

// Brings back the store view and sets up rows and VIP display again, since a finished purchase may
// have changed them; presses are accepted again only at the end.
void ShopLayer::stopPurchase() {
    runStoreView();
    if (_item) _item->setupWithShopLayer(this);
    updateVipDisplay();
    _isPurchase = false;
}

void ShopLayer::reSetPrice() {
    if (_item) _item->reSetPrice();
}

void ShopLayer::tirePress(BuyType type) {
    // The flag is not raised here but in startPurchase, when the manager reports that the purchase
    // has begun.
    if (_isPurchase) return;
    SoundController::getInstance()->playUIButtonOKSound();
    ShopManager::getInstance()->buy(type);
}

void ShopLayer::tire1Press(engine::Ref*) { tirePress(BUY_TYPE_DIAMOND_1); }
void ShopLayer::tire2Press(engine::Ref*) { tirePress(BUY_TYPE_DIAMOND_2); }
void ShopLayer::tire3Press(engine::Ref*) { tirePress(BUY_TYPE_DIAMOND_3); }
void ShopLayer::tire4Press(engine::Ref*) { tirePress(BUY_TYPE_DIAMOND_4); }
void ShopLayer::tire5Press(engine::Ref*) { tirePress(BUY_TYPE_DIAMOND_5); }
void ShopLayer::tire6Press(engine::Ref*) { tirePress(BUY_TYPE_DIAMOND_6); }
void ShopLayer::tire7Press(engine::Ref*) { tirePress(BUY_TYPE_MONTHLY_CARD); }

void ShopLayer::showPrivilegePage() {
    if (auto* pages = dynamic_cast<PrivilegeDesc*>(getChildByTag(kPrivilege)))
        pages->setupWithVipLevel(PlayerManager::getInstance()->getVipLevel());
}

void ShopLayer::privilegePress(engine::Ref*) {
    if (_isPurchase) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // Under the verify flag the timeline is the same as the store view's, so the privilege
    // timeline never runs there, though the page is still filled.
    widgets::runTimeline(this, PlayerManager::getInstance()->getIsVerify() ? "arrange_verify" : "arrange_privilege");
    showPrivilegePage();
    updateVipDisplay();
}

void ShopLayer::shopPress(engine::Ref*) {
    if (_isPurchase) return;
    SoundController::getInstance()->playUIButtonOKSound();
    runStoreView();
    updateVipDisplay();
}
