/*
 * Registers a loader for each screen, dialog and item of this group, so that layouts can create
 * them by class name. A template alias pairs the C++ type with the engine loader for its kind of
 * node, and the library stores the result under a string. Registration has to come before the
 * first layout that uses one of these names is read.
 */
#include "UIScene/Economy/EconomyLoaders.h"

#include "Core/Widgets/WidgetLoaders.h"
#include "UIScene/Economy/BlackMarketLayer.h"
#include "UIScene/Economy/CustomServiceDialog.h"
#include "UIScene/Economy/DiamondAlertDialog.h"
#include "UIScene/Economy/EnergyAlertDialog.h"
#include "UIScene/Economy/ExchangeAlertDialog.h"
#include "UIScene/Economy/FeatExchangeDialog.h"
#include "UIScene/Economy/GoldExchangeDialog.h"
#include "UIScene/Economy/HomeLayer.h"
#include "UIScene/Economy/InstantShopLayer.h"
#include "UIScene/Economy/MarketErrorDialog.h"
#include "UIScene/Economy/MarketItem.h"
#include "UIScene/Economy/MarketRefreshConfirmDialog.h"
#include "UIScene/Economy/NavigatorLayer.h"
#include "UIScene/Economy/PrivilegeDesc.h"
#include "UIScene/Economy/PurchaseItem.h"
#include "UIScene/Economy/RiftMarketLayer.h"
#include "UIScene/Economy/ShopLayer.h"
#include "UIScene/Economy/SkillPointExchangeDialog.h"
#include "UIScene/Economy/VipDesc.h"
#include "UIScene/Economy/VipExpBar.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SpriteLoader.h"

namespace {

// A loader of the kind Base that makes T.
template <class Base, class T>
using KindLoader = engine::NodeLoaderFor<Base, T>;

// For pages and dialogs: ScreenLoader<HomeLayer> is NodeLoaderFor<ColorLayerLoader, HomeLayer>.
// The base loader decides which layout properties are understood, so it has to suit the class that
// T derives from.
template <class T>
using ScreenLoader = KindLoader<engine::ColorLayerLoader, T>;
// For parts built on a plain layer, here PurchaseItem and PrivilegeDesc.
template <class T>
using LayerKind = KindLoader<engine::LayerLoader, T>;
// For parts that are sprites themselves, here VipExpBar, VipDesc and MarketItem.
template <class T>
using SpriteKind = KindLoader<engine::SpriteLoader, T>;

}  // namespace

// Returns false, with nothing registered, for a null library and true otherwise. The shared widget
// loaders are added only when the library does not yet know MenuItemColorButton; that one name
// stands for the whole set, so a library holding it is taken to have the rest.
bool registerEconomyLoaders(engine::NodeLoaderLibrary* library) {
    if (!library) return false;
    // The home page's buttons are the shared tinting buttons.
    if (!library->getNodeLoader("MenuItemColorButton")) registerWidgetLoaders(library);
    // The string is the key by which the library finds the loader, as in the getNodeLoader call
    // above. Renaming a C++ class does not require a new key, but changing a key breaks the
    // layouts that use it.
    library->registerNodeLoader("NavigatorLayer", ScreenLoader<NavigatorLayer>::loader());
    library->registerNodeLoader("HomeLayer", ScreenLoader<HomeLayer>::loader());
    library->registerNodeLoader("CustomServiceDialog", ScreenLoader<CustomServiceDialog>::loader());
    // The store, the VIP-limited exchanges and the markets.
    library->registerNodeLoader("ShopLayer", ScreenLoader<ShopLayer>::loader());
    library->registerNodeLoader("InstantShopLayer", ScreenLoader<InstantShopLayer>::loader());
    library->registerNodeLoader("PurchaseItem", LayerKind<PurchaseItem>::loader());
    library->registerNodeLoader("PrivilegeDesc", LayerKind<PrivilegeDesc>::loader());
    library->registerNodeLoader("VipExpBar", SpriteKind<VipExpBar>::loader());
    library->registerNodeLoader("VipDesc", SpriteKind<VipDesc>::loader());
    library->registerNodeLoader("EnergyAlertDialog", ScreenLoader<EnergyAlertDialog>::loader());
    library->registerNodeLoader("GoldExchangeDialog", ScreenLoader<GoldExchangeDialog>::loader());
    library->registerNodeLoader("FeatExchangeDialog", ScreenLoader<FeatExchangeDialog>::loader());
    library->registerNodeLoader("SkillPointExchangeDialog", ScreenLoader<SkillPointExchangeDialog>::loader());
    library->registerNodeLoader("ExchangeAlertDialog", ScreenLoader<ExchangeAlertDialog>::loader());
    library->registerNodeLoader("DiamondAlertDialog", ScreenLoader<DiamondAlertDialog>::loader());
    library->registerNodeLoader("BlackMarketLayer", ScreenLoader<BlackMarketLayer>::loader());
    library->registerNodeLoader("RiftMarketLayer", ScreenLoader<RiftMarketLayer>::loader());
    // A new type needs its header, a line here and the alias that fits its base class.
    library->registerNodeLoader("MarketItem", SpriteKind<MarketItem>::loader());
    library->registerNodeLoader("MarketRefreshConfirmDialog", ScreenLoader<MarketRefreshConfirmDialog>::loader());
    library->registerNodeLoader("MarketErrorDialog", ScreenLoader<MarketErrorDialog>::loader());
    return true;
}
