/*
 * Binds class names to loaders in the game's shared node-loader library, so that a layout naming
 * one of them gets the matching C++ object. The base loader follows what the class is built on: a
 * colour layer for pages and dialogs, a sprite for cells and rows, a scroll view for the list.
 * Registration has to come before the first team layout is read.
 */
#include "UIScene/BattleGroup/TeamLayer/TeamLayerModule.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/Widgets/WidgetLoaders.h"
#include "UIScene/BattleGroup/TeamLayer/FacebookBattleBar.h"
#include "UIScene/BattleGroup/TeamLayer/FriendBar.h"
#include "UIScene/BattleGroup/TeamLayer/LeaderFrame.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBlankItem.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderFacebookFriendLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderFriendLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamItem.h"
#include "UIScene/BattleGroup/TeamLayer/TeamLeaderSelectLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamMemberFullDialog.h"
#include "UIScene/BattleGroup/TeamLayer/TeamScroll.h"
#include "UIScene/Social/FacebookFriendBar.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace {

// A loader of the kind Base that makes T.
template <class Base, class T>
using MakeLoader = engine::NodeLoaderFor<Base, T>;

// For cells, rows and frames: the sprite loader handles the layout's sprite properties, T supplies
// the object.
template <class T>
using SpriteKind = MakeLoader<engine::SpriteLoader, T>;
template <class T>
using PageKind = MakeLoader<engine::ColorLayerLoader, T>;

}  // namespace

void TeamLayerModule::registerLoaders() {
    engine::NodeLoaderLibrary* library = LayoutManager::getInstance()->getNodeLoaderLibrary();
    // Without a library nothing is registered, and the caller is not told.
    if (!library) return;
    // The cells hold the shared animal icons.
    if (!library->getNodeLoader("AnimalIconItem")) registerWidgetLoaders(library);
    // The strings must match the class names in the layouts letter for letter; renaming a C++
    // class does not change them.
    library->registerNodeLoader("TeamBuilderLayer", PageKind<TeamBuilderLayer>::loader());
    library->registerNodeLoader("TeamBuilderFriendLayer", PageKind<TeamBuilderFriendLayer>::loader());
    library->registerNodeLoader("TeamBuilderFacebookFriendLayer", PageKind<TeamBuilderFacebookFriendLayer>::loader());
    library->registerNodeLoader("TeamLeaderSelectLayer", PageKind<TeamLeaderSelectLayer>::loader());
    library->registerNodeLoader("TeamMemberFullDialog", PageKind<TeamMemberFullDialog>::loader());
    // The list is a scroll view, so neither alias above fits and its base loader is spelled out.
    library->registerNodeLoader("TeamScroll", MakeLoader<engine::ScrollViewLoader, TeamScroll>::loader());
    library->registerNodeLoader("TeamItem", SpriteKind<TeamItem>::loader());
    library->registerNodeLoader("TeamBlankItem", SpriteKind<TeamBlankItem>::loader());
    library->registerNodeLoader("LeaderFrame", SpriteKind<LeaderFrame>::loader());
    library->registerNodeLoader("FriendBar", SpriteKind<FriendBar>::loader());
    library->registerNodeLoader("FacebookBattleBar", SpriteKind<FacebookBattleBar>::loader());
    library->registerNodeLoader("FacebookFriendBar", SpriteKind<FacebookFriendBar>::loader());
}
