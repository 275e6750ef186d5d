/*
 * Adds a second source of assisting friends to the team builder, chosen by two tabs. A tab press
 * stores its tag as the friend type and rebuilds the list through initScrollViewFriend, which
 * picks the base class's list or the Facebook one built here. updateTeam keeps the tabs in step
 * with that type, with the rows on show and with the player's Facebook binding.
 */
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderFacebookFriendLayer.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/BattleGroup/TeamLayer/FacebookBattleBar.h"
#include "UIScene/BattleGroup/TeamLayer/TeamScroll.h"
#include "UIScene/Social/FacebookFriendBar.h"
#include "engine/ui/MenuItem.h"

TeamBuilderFacebookFriendLayer* TeamBuilderFacebookFriendLayer::create() {
    return engine::createAndInit<TeamBuilderFacebookFriendLayer>();
}

void TeamBuilderFacebookFriendLayer::setupWithScene(HubScene* scene, int teamNumber, int animalTypeLimit) {
    TeamBuilderFriendLayer::setupWithScene(scene, teamNumber, animalTypeLimit);
    // Set after the base setup, so a page that is set up again starts from the game's friends
    // whichever tab was chosen last.
    _friendType = FRIEND_TYPE_GAME;
}

void TeamBuilderFacebookFriendLayer::updateTeam(float dt) {
    TeamBuilderFriendLayer::updateTeam(dt);
    engine::Node* menu = getChildByTag(kTabMenuTag);
    if (!menu) return;
    const bool rows = isShowingFriends();
    const bool bound = PlayerManager::getInstance()->isFacebookBinded();
    for (int index = 0; index <= 1; ++index) {
        auto* tab = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(index));
        if (!tab) continue;
        // The tab's tag is compared with the friend type, so tags and type values must stay equal.
        // The chosen tab is disabled and the other can be pressed.
        tab->setEnabled(index != _friendType);
        // Both tabs are hidden while no friends are showing; tab 1 also needs a bound Facebook
        // account.
        tab->setVisible(rows && (index == 0 || bound));
    }
}

void TeamBuilderFacebookFriendLayer::friendTypeChange(engine::Ref* sender) {
    if (!isIdle()) return;
    auto* tab = dynamic_cast<engine::Node*>(sender);
    if (!tab || tab->getTag() == _friendType) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // The type must be stored before the rebuild, which reads it to choose the list.
    _friendType = tab->getTag();
    initScrollViewFriend();
}

void TeamBuilderFacebookFriendLayer::initScrollViewFriend() {
    if (_friendType == FRIEND_TYPE_GAME)
        TeamBuilderFriendLayer::initScrollViewFriend();
    else if (_friendType == FRIEND_TYPE_FACEBOOK)
        initScrollViewFacebookFriend();
}

void TeamBuilderFacebookFriendLayer::initScrollViewFacebookFriend() {
    TeamScroll* view = getTeamScroll();
    if (!view) return;
    PlayerManager* player = PlayerManager::getInstance();
    const engine::VariantList friends = player->getFacebookFriendListUnexpired();
    view->clearContainer();
    view->setScrollType(TEAM_SCROLL_FRIEND);
    // Makes room for the friends plus one own row, so 3 friends give 4 places.
    view->setupContainerByCount(static_cast<int>(friends.size()) + 1);
    int first = 0;
    if (player->isFacebookBinded()) {
        if (auto* own =
                dynamic_cast<FacebookBattleBar*>(LayoutManager::readNodeGraph("Elm_FacebookBattleBar.uilx", this))) {
            // The own row takes tag 0 and gets no press or hold delegate, unlike the friend rows
            // below.
            own->setTag(0);
            own->setupBar();
            own->setContainerDelegate(view);
            view->addItem(own);
        }
        first = 1;
    }
    for (std::size_t j = 0; j < friends.size(); ++j) {
        auto* row =
            dynamic_cast<FacebookFriendBar*>(LayoutManager::readNodeGraph("Elm_FacebookFriendBarShort.uilx", this));
        if (!row) continue;
        // Friend tags follow the own row: with 3 friends they are 1 to 3 when the account is bound
        // and 0 to 2 when it is not. A row that fails to load leaves its tag unused.
        row->setTag(static_cast<int>(j) + first);
        // A local copy, because setupWithFriendInfo takes a non-const reference.
        engine::VariantMap entry = friends[j].asMap();
        row->setupWithFriendInfo(entry);
        row->setContainerDelegate(view);
        row->setPressDelegate(this);
        row->setHoldDelegate(this);
        view->addItem(row);
    }
    // The count spans the tags given out, own row included: 3 friends make 4 when bound and 3
    // otherwise.
    sortFriendRows(static_cast<int>(friends.size()) + first);
}

engine::MenuHandler TeamBuilderFacebookFriendLayer::onResolveMenuItemSelector(engine::Ref* target,
                                                                              const std::string& name) {
    // The name must match with its trailing colon; other names go to the base class.
    if (target == this && name == "friendTypeChange:") return [this](engine::Ref* sender) { friendTypeChange(sender); };
    return TeamBuilderFriendLayer::onResolveMenuItemSelector(target, name);
}

bool TeamBuilderFacebookFriendLayer::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) {
    return false;
}

// The layout's minWaitFrame value is used as the scroll bar's indent; any other property or target
// is reported as not handled.
bool TeamBuilderFacebookFriendLayer::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                            const engine::Variant& value) {
    if (target != this || name != "minWaitFrame") return false;
    setScrollBarIndent(value.asInt());
    return true;
}
