/*
 * Fills a node loader library so that layouts can create the social screens by name.
 * registerSocialHubLoaders first sees to the shared widget loaders, then adds one loader per
 * screen class through the add template. The template pairs the class to create with the kind of
 * loader that handles its node. The library must be filled before a layout that uses these names
 * is read.
 */
#include "UIScene/Social/SocialHubLoaders.h"

#include "Core/Widgets/WidgetLoaders.h"
#include "UIScene/Social/FacebookAlertDialog.h"
#include "UIScene/Social/FacebookBar.h"
#include "UIScene/Social/FacebookFriendDetailDialog.h"
#include "UIScene/Social/FacebookFriendLayer.h"
#include "UIScene/Social/FacebookFriendSimplifyLayer.h"
#include "UIScene/Social/FacebookInivitationBar.h"
#include "UIScene/Social/FriendAssistItem.h"
#include "UIScene/Social/FriendAssistRewardDialog.h"
#include "UIScene/Social/FriendAssistStatisticLayer.h"
#include "UIScene/Social/LanguageChangeConfirmDialog.h"
#include "UIScene/Social/LanguageSelectDialog.h"
#include "UIScene/Social/OptionAccountLayer.h"
#include "UIScene/Social/OptionHKAccountLayer.h"
#include "UIScene/Social/OptionNotificationLayer.h"
#include "UIScene/Social/OptionSystemLayer.h"
#include "UIScene/Social/RedeemFailLayer.h"
#include "UIScene/Social/RedeemLayer.h"
#include "UIScene/Social/RedeemSuccessLayer.h"
#include "UIScene/Social/RedeemUsedLayer.h"
#include "UIScene/Social/SoicalLayer.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/LayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/SpriteLoader.h"

namespace {

// A loader of the kind Base that makes T.
template <class Base, class T>
using KindLoader = engine::NodeLoaderFor<Base, T>;

// Base defaults to the colour layer loader, which suits the pages and dialogs here. A class built
// on another kind of node must name its loader, as the bars below do.
template <class T, class Base = engine::ColorLayerLoader>
void add(engine::NodeLoaderLibrary* library, const char* name) {
    library->registerNodeLoader(name, KindLoader<Base, T>::loader());
}

}  // namespace

bool registerSocialHubLoaders(engine::NodeLoaderLibrary* library) {
    if (!library) return false;
    // One widget name stands for the whole set: if its loader is found, the widgets count as
    // registered and are not added again.
    if (!library->getNodeLoader("MenuItemColorButton")) registerWidgetLoaders(library);
    // The string is the key for the lookup, so it must keep the spelling the layouts use,
    // "SoicalLayer" included. Renaming the class alone does not change it.
    add<SoicalLayer>(library, "SoicalLayer");
    add<OptionSystemLayer>(library, "OptionSystemLayer");
    add<OptionNotificationLayer>(library, "OptionNotificationLayer");
    add<OptionAccountLayer>(library, "OptionAccountLayer");
    add<OptionHKAccountLayer>(library, "OptionHKAccountLayer");
    add<LanguageSelectDialog>(library, "LanguageSelectDialog");
    add<LanguageChangeConfirmDialog>(library, "LanguageChangeConfirmDialog");
    add<RedeemLayer>(library, "RedeemLayer");
    add<RedeemSuccessLayer>(library, "RedeemSuccessLayer");
    add<RedeemUsedLayer>(library, "RedeemUsedLayer");
    add<RedeemFailLayer>(library, "RedeemFailLayer");
    add<FacebookFriendDetailDialog>(library, "FacebookFriendDetailDialog");
    add<FriendAssistRewardDialog>(library, "FriendAssistRewardDialog");
    add<FacebookAlertDialog>(library, "FacebookAlertDialog");
    add<FacebookFriendSimplifyLayer>(library, "FacebookFriendSimplifyLayer");
    add<FacebookFriendLayer>(library, "FacebookFriendLayer");
    // The bars and the assist item are loaded as sprites, so they take the sprite loader in place
    // of the default.
    add<FacebookBar, engine::SpriteLoader>(library, "FacebookBar");
    add<FacebookInivitationBar, engine::SpriteLoader>(library, "FacebookInivitationBar");
    add<FriendAssistItem, engine::SpriteLoader>(library, "FriendAssistItem");
    // Loaded as a plain layer, without the colour properties of the default loader.
    add<FriendAssistStatisticLayer, engine::LayerLoader>(library, "FriendAssistStatisticLayer");
    return true;
}
