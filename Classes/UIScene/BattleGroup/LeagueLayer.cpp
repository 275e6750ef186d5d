/*
 * Shows four pages, chosen by tabs: league, top players, friends and champions. For the first
 * three, pagePress empties both lists and sends a request, and messageReceieved fills the matching
 * list and sets the net state back to idle. The champion page needs no request: it reads rewards
 * from PlayerManager and past seasons from DualManager, with _seasonOffset counting back from the
 * running season. The press handlers turn input away unless the net state is idle. Each update
 * keeps the tabs, the scroll thumb and a visible countdown in step.
 */
#include "UIScene/BattleGroup/LeagueLayer.h"

#include <string>

#include "Core/Frame/LayoutManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "GameModes/DualManager.h"
#include "Network/NetManager.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/ChampionPad.h"
#include "UIScene/BattleGroup/DuelBar.h"
#include "UIScene/BattleGroup/DuelScroll.h"
#include "UIScene/BattleGroup/FacebookDuelBar.h"
#include "UIScene/BattleGroup/LeagueAward.h"
#include "UIScene/BattleGroup/LeagueIcon.h"
#include "UIScene/BattleGroup/LeagueInfoLayer.h"
#include "UIScene/BattleGroup/PvpReply.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/ui/MenuItem.h"

using engine::lookup;

namespace {

// Indexed by Page, so the order must follow that enum; the tabs' node tags carry the same values.
constexpr const char* kPageTimelines[4] = {"arrange_league", "arrange_topplayer", "arrange_friend", "arrange_champion"};

}  // namespace

LeagueLayer* LeagueLayer::create() { return engine::createAndInit<LeagueLayer>(); }

LeagueLayer::~LeagueLayer() {
    // The listener's callbacks hold this page's pointer, so it must leave the dispatcher before
    // the page is gone.
    if (_touchListener) getEventDispatcher()->removeEventListener(_touchListener.get());
}

bool LeagueLayer::init() { return UILayerNet::init(); }

UIScene* LeagueLayer::hub() const { return dynamic_cast<UIScene*>(getScene()); }

bool LeagueLayer::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

// Accepts one property, set on the page itself. False for anything else tells the layout reader
// that it was not taken here.
bool LeagueLayer::onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) {
    if (target != this || name != "scrollBarIndent") return false;
    _scrollBarIndent = value.asInt();
    return true;
}

engine::MenuHandler LeagueLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "pagePress:") return [this](engine::Ref* sender) { pagePress(sender); };
    if (name == "lastLeaguePress") return [this](engine::Ref* sender) { lastLeaguePress(sender); };
    if (name == "nextLeaguePress") return [this](engine::Ref* sender) { nextLeaguePress(sender); };
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    if (name == "leagueInfoPressed") return [this](engine::Ref* sender) { leagueInfoPressed(sender); };
    return {};
}

engine::ControlHandler LeagueLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

void LeagueLayer::setupWithScene(HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    // A node that is missing or of another type leaves a null pointer, which fillList, visibleList
    // and pagePress check for.
    _longList = dynamic_cast<DuelScroll*>(getChildByTag(kLongListTag));
    _shortList = dynamic_cast<DuelScroll*>(getChildByTag(kShortListTag));

    // Created once, so a second set-up does not add another listener that would handle every touch
    // twice.
    if (!_touchListener) {
        _touchListener = engine::EventListenerTouchOneByOne::create();
        _touchListener->setSwallowTouches(true);
        _touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
        _touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
        _touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener.get(), this);
    }

    // This page's thumb travels the bar's whole height.
    _scrollBarIndent = 0;
    _scrollBar.setup(this, getChildByTag(kBarTag), getChildByTag(kThumbTag), _scrollBarIndent);

    for (int place = 0; place < 3; ++place)
        if (auto* pad = dynamic_cast<ChampionPad*>(getChildByTag(kFirstChampionTag + place))) {
            pad->setPressDelegate(this);
            pad->setHoldDelegate(this);
        }

    // This edition starts on the top players because update hides its league tab.
    if (ThirdPartySDKManager::isVarnokVersion()) {
        _page = kTopPlayerPage;
        widgets::runTimeline(this, kPageTimelines[kTopPlayerPage]);
        sendNetMessage(MSG_LEAGUE_TOP_PLAYERS);
    } else {
        _page = kLeaguePage;
        widgets::runTimeline(this, kPageTimelines[kLeaguePage]);
        // Both icons stay hidden until the league list arrives, when messageReceieved shows them
        // with the player's tier.
        for (int tag : {kLeagueIconTag, kLeagueRewardTag})
            if (engine::Node* icon = getChildByTag(tag)) icon->setVisible(false);
        sendNetMessage(MSG_LEAGUE_LIST);
    }
    scheduleUpdate();
}

void LeagueLayer::update(float) {
    const bool publisher = ThirdPartySDKManager::isVarnokVersion();
    if (engine::Node* tabs = getChildByTag(kTabMenuTag))
        for (engine::Node* child : tabs->getChildren()) {
            auto* tab = dynamic_cast<engine::MenuItem*>(child);
            if (!tab) continue;
            // The tab of the current page is disabled, so it cannot be pressed to ask for the same
            // list again. Running on each update lets this follow _page without a call from
            // pagePress.
            tab->setEnabled(tab->getTag() != _page);
            if (publisher && tab->getTag() == kLeaguePage) tab->setVisible(false);
        }
    // The thumb follows the list only while no request is running.
    if (getNetState() == NET_LAYER_IDLE) syncScrollPercent();
    engine::Node* countdown = getChildByTag(kCountdownTag);
    if (countdown && countdown->isVisible())
        LabelText::set(countdown, LeagueInfoLayer::seasonTimeText(PlayerManager::getInstance()->getLeagueTime()));
}

// The timelines decide which list is visible, so this is asked afresh at each use. The long list
// wins if both are shown; null means that neither is, as the callers must expect.
DuelScroll* LeagueLayer::visibleList() const {
    if (_longList && _longList->isVisible()) return _longList;
    if (_shortList && _shortList->isVisible()) return _shortList;
    return nullptr;
}

void LeagueLayer::setScrollPercent(float percent) { _scrollBar.setPercent(percent, visibleList()); }

// Carries the list's own position to the thumb, for when the list was scrolled directly. With no
// visible list the thumb stays where it is.
void LeagueLayer::syncScrollPercent() {
    DuelScroll* list = visibleList();
    if (!list) return;
    setScrollPercent(list->getContentPercent());
}

bool LeagueLayer::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // False leaves the touch to other nodes. Once a touch is claimed with true it is swallowed,
    // and its moves come to onTouchMoved even when the finger leaves the bar.
    if (!isVisible() || !_scrollBar.getBar() || !_scrollBar.getBar()->isVisible()) return false;
    if (!_scrollBar.contains(touch)) return false;
    setScrollPercent(_scrollBar.percentAt(touch));
    return true;
}

void LeagueLayer::onTouchMoved(engine::Touch* touch, engine::Event*) { setScrollPercent(_scrollBar.percentAt(touch)); }

// Nothing is left to do, as the last move has already set the position.
void LeagueLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

// Builds one row per entry. A row that cannot be built is logged and skipped, but the others keep
// their entry index: if entry 2 of 4 fails, the rows are tagged 0, 1 and 3. The container is
// prepared for the full number of entries.
void LeagueLayer::fillList(DuelScroll* list, const engine::VariantList& entries, const char* rowFile) {
    if (!list) return;
    list->initContainer(static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto* row = dynamic_cast<DuelBar*>(LayoutManager::readNodeGraph(rowFile, this));
        if (!row) {
            ENGINE_WARN("league: row %zu of %s cannot be built", i, rowFile);
            continue;
        }
        const int index = static_cast<int>(i);
        // A virtual call, so a friend row also reads its own fields although it is held as a
        // DuelBar here.
        row->setupWithDesc(entries[i].asMap(), index);
        row->setTag(index);
        row->setPressDelegate(this);
        // Rows report presses but no holds, unlike the champion pads, which get this page for
        // both.
        row->setHoldDelegate(nullptr);
        row->setContainerDelegate(list);
        list->addItem(row);
        list->arrangeItemOrder(index, index);
    }
}

void LeagueLayer::setupShortScrollView(const engine::VariantList& list) {
    fillList(_shortList, list, "Elm_DuelBarShort.uilx");
}

void LeagueLayer::setupLongScrollView(const engine::VariantList& list, bool friends) {
    fillList(_longList, list, friends ? "Elm_FriendDuelBar_FD.uilx" : "Elm_DuelBarLong.uilx");
}

void LeagueLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap body = net->getReceieveBody();
    if (PvpReply::failed(body)) return;
    const engine::VariantList& list = lookup(body, "list").asList();
    switch (net->getReceievePara()) {
        case MSG_LEAGUE_FRIEND_LIST:
            setupLongScrollView(list, true);
            setNetState(NET_LAYER_IDLE);
            break;
        case MSG_LEAGUE_LIST: {
            setupShortScrollView(list);
            const int group = PlayerManager::getInstance()->getDuelGroup();
            for (int tag : {kLeagueIconTag, kLeagueRewardTag})
                if (auto* icon = dynamic_cast<LeagueIcon*>(getChildByTag(tag))) {
                    // Shown before the tier is set, because setupWithLeague hides the icon for a
                    // tier outside 0 to 4, such as -1 for no league. The other way round, that
                    // icon would appear again.
                    icon->setVisible(true);
                    icon->setupWithLeague(group);
                }
            setNetState(NET_LAYER_IDLE);
            break;
        }
        case MSG_LEAGUE_TOP_PLAYERS:
            setupLongScrollView(list, false);
            setNetState(NET_LAYER_IDLE);
            break;
        case MSG_DUEL_PLAYER_INFO:
        case MSG_DUEL_FACEBOOK_PLAYER_INFO:
            // The details are stored before the dialog is opened, so they are already in
            // DualManager when it is set up.
            DualManager::getInstance()->setDuelInfoDesc(body);
            setNetState(NET_LAYER_IDLE);
            if (UIScene* scene = hub()) scene->showDuelPlayerInfoLayer();
            break;
        default:
            break;
    }
}

engine::Node* LeagueLayer::arrow(int child) const {
    engine::Node* menu = getChildByTag(kArrowMenuTag);
    return menu ? menu->getChildByTag(child) : nullptr;
}

void LeagueLayer::pagePress(engine::Ref* tab) {
    // A reply fills its list whatever _page is by then, so changing page during a request could
    // put one page's rows on another.
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    auto* node = dynamic_cast<engine::Node*>(tab);
    if (!node) return;
    SoundController::getInstance()->playUIButtonOKSound();
    _page = node->getTag();
    // Done before the new timeline runs, so it is still the old page's visible list that is moved
    // to its start.
    setScrollPercent(0);
    if (_longList) _longList->cleanContainer();
    if (_shortList) _shortList->cleanContainer();
    // The arrows belong to the champion page, where setupSeasonArrow decides again which of them
    // to show.
    for (int child : {kOlderArrow, kNewerArrow})
        if (engine::Node* shown = arrow(child)) shown->setVisible(false);
    // _page comes from the node tag of the pressed tab, so it is checked before it is used as an
    // array index.
    if (_page >= kLeaguePage && _page <= kChampionPage) widgets::runTimeline(this, kPageTimelines[_page]);
    switch (_page) {
        case kLeaguePage:
            sendNetMessage(MSG_LEAGUE_LIST);
            break;
        case kTopPlayerPage:
            sendNetMessage(MSG_LEAGUE_TOP_PLAYERS);
            break;
        case kFriendPage:
            sendNetMessage(MSG_LEAGUE_FRIEND_LIST);
            break;
        case kChampionPage:
            setupChampionMat();
            // Entering the page starts from the running season again, whatever season was shown
            // before.
            _seasonOffset = 0;
            setupSeasonArrow();
            break;
        default:
            break;
    }
}

void LeagueLayer::setupChampionMat() {
    const engine::VariantList& awards = PlayerManager::getInstance()->getChampionAward();
    for (int place = 0; place < 3; ++place) {
        auto* material = dynamic_cast<StackMaterialIconItem*>(getChildByTag(kFirstMaterialTag + place));
        // Hidden first, so that a place without a material shows none. If the award list has fewer
        // than three places, place gives a null value and visit calls nothing.
        if (material) material->setVisible(false);
        LeagueAward::Visitor visitor;
        visitor.gold = [this, place](int amount) {
            LabelText::set(getChildByTag(kFirstGoldTag + place), std::to_string(amount));
        };
        visitor.diamond = [this, place](int amount) {
            LabelText::set(getChildByTag(kFirstDiamondTag + place), std::to_string(amount));
        };
        visitor.material = [material](int id, int count) {
            if (!material) return;
            material->setVisible(true);
            material->setupWithMaterialID(id);
            material->setStackDisplayNum(count);
        };
        LeagueAward::visit(LeagueAward::place(awards, place), visitor);
    }
}

// Redraws everything that depends on _seasonOffset, so it must run after each change to it. With
// season id 12 and offset 2 the label reads 10.
void LeagueLayer::setupSeasonArrow() {
    DualManager* duel = DualManager::getInstance();
    LabelText::set(getChildByTag(kSeasonTag),
                   std::to_string(PlayerManager::getInstance()->getSeasonID() - _seasonOffset));
    // Offset 1 leads back to the running season, which needs no history. Further back, the arrow
    // shows if the next newer season has a first champion: at offset 3 that is the history for
    // offset 2, place 0.
    if (engine::Node* newer = arrow(kNewerArrow))
        newer->setVisible(_seasonOffset == 1 || !duel->getLeagueHistory(_seasonOffset - 1, 0).empty());
    // Hiding this arrow at the oldest known season keeps the offset from moving on to a season
    // with no first champion.
    if (engine::Node* older = arrow(kOlderArrow))
        older->setVisible(!duel->getLeagueHistory(_seasonOffset + 1, 0).empty());
    // The running season shows the rewards to be won; past seasons show their champions on the
    // three pads.
    if (_seasonOffset < 1) {
        widgets::runTimeline(this, "arrange_champion");
        setupChampionMat();
        return;
    }
    widgets::runTimeline(this, "arrange_history");
    for (int place = 0; place < 3; ++place) {
        auto* pad = dynamic_cast<ChampionPad*>(getChildByTag(kFirstChampionTag + place));
        if (!pad) continue;
        const engine::VariantMap champion = duel->getLeagueHistory(_seasonOffset, place);
        // A season may have fewer than three champions; the pad of an empty place is hidden.
        if (champion.empty())
            pad->setVisible(false);
        else
            pad->setupWithChampionDesc(champion);
    }
}

void LeagueLayer::lastLeaguePress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    ++_seasonOffset;
    setupSeasonArrow();
}

void LeagueLayer::nextLeaguePress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    --_seasonOffset;
    setupSeasonArrow();
}

void LeagueLayer::itemPressed(IconTouchItem* item) {
    if (getNetState() != NET_LAYER_IDLE || !item) return;
    // Must be tested before DuelBar, its base class. Otherwise friend rows would take the plain
    // branch and their server id would not be used.
    if (auto* friendRow = dynamic_cast<FacebookDuelBar*>(item)) {
        const int user = friendRow->getUserID();
        const int server = friendRow->getServerID();
        // A known friend is asked for by user and server id; for anyone else the plain request
        // with the user id is sent.
        if (PlayerManager::getInstance()->isFacebookFriendByFriend(user, server))
            sendNetMessage(MSG_DUEL_FACEBOOK_PLAYER_INFO, engine::VariantMap{{"userid", user}, {"serverid", server}});
        else
            sendNetMessage(MSG_DUEL_PLAYER_INFO, engine::VariantMap{{"userid", user}});
        return;
    }
    if (auto* row = dynamic_cast<DuelBar*>(item)) {
        sendNetMessage(MSG_DUEL_PLAYER_INFO, engine::VariantMap{{"userid", row->getUserID()}});
        return;
    }
    auto* pad = dynamic_cast<ChampionPad*>(item);
    if (!pad || !pad->isVisible()) return;
    DualManager* duel = DualManager::getInstance();
    // The pad's tag gives the place: tag 24 minus 23 is place 1 of the season shown. The history
    // already holds the details, so the dialog opens without a request.
    duel->setDuelInfoDesc(duel->getLeagueHistory(_seasonOffset, pad->getTag() - kFirstChampionTag));
    if (UIScene* scene = hub()) scene->showDuelPlayerInfoLayer();
}

// A hold opens the same dialog as a press. It comes from the champion pads, since fillList gives
// the rows no hold delegate.
void LeagueLayer::itemHold(IconTouchItem* item) { itemPressed(item); }

void LeagueLayer::backButtonPressed(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (UIScene* scene = hub()) scene->showDuelLayer();
}

void LeagueLayer::leagueInfoPressed(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE || isPaused()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (UIScene* scene = hub()) scene->showLeagueInfoLayer();
}
