/*
 * Binds ten class names to layout loaders so that layouts can create these screens and their rows
 * by name. Three small templates pair a class with the base loader of its node kind (colour layer,
 * sprite or scroll view), and registerRewardLoaders hands the results to the library.
 */
#include "UIScene/Economy/RewardLoaders.h"

#include "Core/Widgets/WidgetLoaders.h"
#include "UIScene/Economy/AchievementLayer.h"
#include "UIScene/Economy/AchievementPad.h"
#include "UIScene/Economy/AchievementScroll.h"
#include "UIScene/Economy/BonusIcon.h"
#include "UIScene/Economy/DailyQuestLayer.h"
#include "UIScene/Economy/DailyQuestPad.h"
#include "UIScene/Economy/NoticeItem.h"
#include "UIScene/Economy/NoticeLayer.h"
#include "UIScene/Economy/NoticeScrollView.h"
#include "UIScene/Economy/TotalBonusLayer.h"
#include "engine/layout/ColorLayerLoader.h"
#include "engine/layout/NodeLoaderFor.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/layout/SpriteLoader.h"

namespace {

template <class Base, class T>
using KindLoader = engine::NodeLoaderFor<Base, T>;

// The three helpers return the same plain loader pointer, so registration cannot tell the kinds
// apart; the choice of helper is what fixes the node kind of a class.
template <class T>
engine::NodeLoader* screen() {
    return KindLoader<engine::ColorLayerLoader, T>::loader();
}
template <class T>
engine::NodeLoader* sprite() {
    return KindLoader<engine::SpriteLoader, T>::loader();
}
template <class T>
engine::NodeLoader* scroll() {
    return KindLoader<engine::ScrollViewLoader, T>::loader();
}

}  // namespace

bool registerRewardLoaders(engine::NodeLoaderLibrary* library) {
    // The null test has to come first because the next step already queries the library. There,
    // "ClipBar" stands for the whole widget set: when it is found, the widget loaders are not
    // registered again.
    if (!library) return false;
    // The pads carry the shared bars and icons.
    if (!library->getNodeLoader("ClipBar")) registerWidgetLoaders(library);
    // The string is the key the library looks a loader up by, so renaming a class means changing
    // it here and in the layouts together.
    library->registerNodeLoader("AchievementLayer", screen<AchievementLayer>());
    library->registerNodeLoader("DailyQuestLayer", screen<DailyQuestLayer>());
    library->registerNodeLoader("NoticeLayer", screen<NoticeLayer>());
    library->registerNodeLoader("TotalBonusLayer", screen<TotalBonusLayer>());
    library->registerNodeLoader("AchievementPad", sprite<AchievementPad>());
    library->registerNodeLoader("DailyQuestPad", sprite<DailyQuestPad>());
    library->registerNodeLoader("NoticeItem", sprite<NoticeItem>());
    library->registerNodeLoader("BonusIcon", sprite<BonusIcon>());
    library->registerNodeLoader("AchievementScroll", scroll<AchievementScroll>());
    library->registerNodeLoader("NoticeScrollView", scroll<NoticeScrollView>());
    return true;
}
