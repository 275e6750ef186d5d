/*
 * Ties layout class names to the C++ classes of the friend and mail screens. Each registration
 * pairs an engine base loader, chosen by the kind of node, with the class to build, and hands it
 * to the library under a fixed string. The aliases Screen and Tile cover the two usual bases,
 * while scroll lists spell out theirs.
 */
#include "UIScene/Social/FriendMailLoaders.h"

#include "UIScene/BattleGroup/TeamLayer/FriendBar.h"
#include "UIScene/Social/ExpandFriendListDialog.h"
#include "UIScene/Social/FacebookFriendBar.h"
#include "UIScene/Social/FriendDetailLayer.h"
#include "UIScene/Social/FriendLayer.h"
#include "UIScene/Social/FriendListMaxFull.h"
#include "UIScene/Social/FriendSearchLayer.h"
#include "UIScene/Social/FriendSelectLayer.h"
#include "UIScene/Social/FriendSelectScroll.h"
#include "UIScene/Social/InvitationSentDialog.h"
#include "UIScene/Social/MailBar.h"
#include "UIScene/Social/MailDeleteConfirmDialog.h"
#include "UIScene/Social/MailDisplayLayer.h"
#include "UIScene/Social/MailItem.h"
#include "UIScene/Social/MailItemDialog.h"
#include "UIScene/Social/MailItemScroll.h"
#include "UIScene/Social/MailLayer.h"
#include "UIScene/Social/MailSendLayer.h"
#include "UIScene/Social/MailSentDialog.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace {

// Base is the engine loader for the node kind and T the class built; T should therefore derive
// from the node type that Base sets up.
template <class Base, class T>
using Loader = engine::NodeLoaderFor<Base, T>;

// For full pages and dialogs, which are colour layers.
template <class T>
using Screen = Loader<engine::ColorLayerLoader, T>;
// For list rows and items, which are sprites.
template <class T>
using Tile = Loader<engine::SpriteLoader, T>;

}  // namespace

// Returns false only for a null library; a name that is already present does not count as a
// failure.
bool registerFriendMailLoaders(engine::NodeLoaderLibrary* library) {
    if (!library) return false;
    // The rows are shared with the team builders, which may not be installed.
    if (!library->getNodeLoader("FriendBar")) library->registerNodeLoader("FriendBar", Tile<FriendBar>::loader());
    // Checked apart from FriendBar, so that one row being installed already does not leave the
    // other unregistered.
    if (!library->getNodeLoader("FacebookFriendBar"))
        library->registerNodeLoader("FacebookFriendBar", Tile<FacebookFriendBar>::loader());
    // From here on the names are registered without a look-up first.
    library->registerNodeLoader("FriendSelectLayer", Screen<FriendSelectLayer>::loader());
    library->registerNodeLoader("FriendLayer", Screen<FriendLayer>::loader());
    // Scroll lists need the scroll view base, so neither Screen nor Tile fits; the same holds for
    // MailItemScroll.
    library->registerNodeLoader("FriendSelectScroll", Loader<engine::ScrollViewLoader, FriendSelectScroll>::loader());
    library->registerNodeLoader("FriendSearchLayer", Screen<FriendSearchLayer>::loader());
    library->registerNodeLoader("FriendDetailLayer", Screen<FriendDetailLayer>::loader());
    library->registerNodeLoader("ExpandFriendListDialog", Screen<ExpandFriendListDialog>::loader());
    library->registerNodeLoader("FriendListMaxFull", Screen<FriendListMaxFull>::loader());
    library->registerNodeLoader("InvitationSentDialog", Screen<InvitationSentDialog>::loader());
    library->registerNodeLoader("MailLayer", Screen<MailLayer>::loader());
    library->registerNodeLoader("MailBar", Tile<MailBar>::loader());
    library->registerNodeLoader("MailDisplayLayer", Screen<MailDisplayLayer>::loader());
    library->registerNodeLoader("MailDeleteConfirmDialog", Screen<MailDeleteConfirmDialog>::loader());
    library->registerNodeLoader("MailItemDialog", Screen<MailItemDialog>::loader());
    library->registerNodeLoader("MailItemScroll", Loader<engine::ScrollViewLoader, MailItemScroll>::loader());
    library->registerNodeLoader("MailItem", Tile<MailItem>::loader());
    library->registerNodeLoader("MailSendLayer", Screen<MailSendLayer>::loader());
    library->registerNodeLoader("MailSentDialog", Screen<MailSentDialog>::loader());
    return true;
}
