/*
 * Fills a loader library with one loader per PvP class, keyed by the class name. The aliases pair
 * each class with the engine loader it builds on: colour layer for screens and dialogs, sprite for
 * pads, bars and icons, scroll view for the duel list. The shared widget loaders are added first
 * if the library does not have them yet.
 */
#include "UIScene/BattleGroup/PvpLoaders.h"

#include "Core/Widgets/WidgetLoaders.h"
#include "UIScene/BattleGroup/ArenaLayer.h"
#include "UIScene/BattleGroup/ChampionPad.h"
#include "UIScene/BattleGroup/DuelAlertDialog.h"
#include "UIScene/BattleGroup/DuelBar.h"
#include "UIScene/BattleGroup/DuelLayer.h"
#include "UIScene/BattleGroup/DuelPlayerInfoLayer.h"
#include "UIScene/BattleGroup/DuelRank.h"
#include "UIScene/BattleGroup/DuelRecordLayer.h"
#include "UIScene/BattleGroup/DuelScroll.h"
#include "UIScene/BattleGroup/DuelSearchBar.h"
#include "UIScene/BattleGroup/DuelTeamPad.h"
#include "UIScene/BattleGroup/FacebookDuelBar.h"
#include "UIScene/BattleGroup/FacebookDuelPlayerInfoLayer.h"
#include "UIScene/BattleGroup/LeagueIcon.h"
#include "UIScene/BattleGroup/LeagueInfoLayer.h"
#include "UIScene/BattleGroup/LeagueLayer.h"
#include "UIScene/BattleGroup/LeagueRewardIcon.h"
#include "UIScene/BattleGroup/RecordBar.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace {

// Joins a base loader with the class it is to create, so no loader class has to be written by hand
// for each screen or row.
template <class Base, class T>
using PvpLoader = engine::NodeLoaderFor<Base, T>;

// For full screens and dialogs, whose loader builds on the colour layer loader.
template <class T>
using ScreenKind = PvpLoader<engine::ColorLayerLoader, T>;
// For the smaller parts, whose loader builds on the sprite loader.
template <class T>
using SpriteKind = PvpLoader<engine::SpriteLoader, T>;

}  // namespace

void registerPvpLoaders(engine::NodeLoaderLibrary* library) {
    if (!library) return;
    // AnimalIconItem stands in for the whole set of shared widgets: if it is found, the others are
    // taken as registered and the call is skipped. A library holding only that one would not get
    // the rest.
    if (!library->getNodeLoader("AnimalIconItem")) registerWidgetLoaders(library);
    // The name is a plain string that the compiler does not check against the class, so renaming a
    // class means changing both halves of its line.
    library->registerNodeLoader("DuelLayer", ScreenKind<DuelLayer>::loader());
    library->registerNodeLoader("ArenaLayer", ScreenKind<ArenaLayer>::loader());
    library->registerNodeLoader("LeagueLayer", ScreenKind<LeagueLayer>::loader());
    library->registerNodeLoader("DuelRecordLayer", ScreenKind<DuelRecordLayer>::loader());
    library->registerNodeLoader("LeagueInfoLayer", ScreenKind<LeagueInfoLayer>::loader());
    library->registerNodeLoader("DuelAlertDialog", ScreenKind<DuelAlertDialog>::loader());
    library->registerNodeLoader("DuelPlayerInfoLayer", ScreenKind<DuelPlayerInfoLayer>::loader());
    library->registerNodeLoader("FacebookDuelPlayerInfoLayer", ScreenKind<FacebookDuelPlayerInfoLayer>::loader());
    library->registerNodeLoader("DuelSearchBar", SpriteKind<DuelSearchBar>::loader());
    library->registerNodeLoader("DuelTeamPad", SpriteKind<DuelTeamPad>::loader());
    library->registerNodeLoader("ChampionPad", SpriteKind<ChampionPad>::loader());
    library->registerNodeLoader("DuelBar", SpriteKind<DuelBar>::loader());
    library->registerNodeLoader("FacebookDuelBar", SpriteKind<FacebookDuelBar>::loader());
    library->registerNodeLoader("RecordBar", SpriteKind<RecordBar>::loader());
    library->registerNodeLoader("DuelRank", SpriteKind<DuelRank>::loader());
    library->registerNodeLoader("LeagueIcon", SpriteKind<LeagueIcon>::loader());
    library->registerNodeLoader("LeagueRewardIcon", SpriteKind<LeagueRewardIcon>::loader());
    // The one class here that needs the scroll view loader, so it uses PvpLoader directly instead
    // of an alias.
    library->registerNodeLoader("DuelScroll", PvpLoader<engine::ScrollViewLoader, DuelScroll>::loader());
}
