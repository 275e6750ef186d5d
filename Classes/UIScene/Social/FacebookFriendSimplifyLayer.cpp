/*
 * Builds the rows for Facebook friends and the panel for assistants, and leads presses and holds
 * on them to the hub's dialogs. Replies feed two stores: PlayerManager takes the friend lists,
 * while _assistInfo and two reward counters hold the data behind the assistants panel. Rewarding
 * an assistant updates the counter, the item and _assistInfo together, so a panel built later
 * shows the same state. A reply has to pass takeChainReply before its content is used.
 */
#include "UIScene/Social/FacebookFriendSimplifyLayer.h"

#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/ContentScrollView.h"
#include "Network/NetManager.h"
#include "Platform/FacebookController.h"
#include "Platform/ThirdPartySDKManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Social/FacebookFriendBar.h"
#include "UIScene/Social/FacebookInivitationBar.h"
#include "UIScene/Social/FriendAssistItem.h"
#include "UIScene/Social/FriendAssistStatisticLayer.h"
#include "UIScene/Social/FriendSelectScroll.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

// The timer is started and stopped by this key. The timer's callback captures the page, so it must
// not outlive it.
constexpr const char* kDecorationKey = "FacebookFriendSimplifyLayer::applyTabDecoration";

engine::VariantList listOf(const engine::VariantMap& body, const char* key) {
    auto it = body.find(key);
    return it != body.end() && it->second.isList() ? it->second.asList() : engine::VariantList();
}

// Only maps stay: entries of another shape would be read as empty friends.
engine::VariantList mapsOf(const engine::VariantList& list) {
    engine::VariantList maps;
    for (const engine::Variant& entry : list)
        if (entry.isMap()) maps.push_back(entry);
    return maps;
}

// An absent or null value counts as 0.
int intOf(const engine::VariantMap& body, const char* key) {
    auto it = body.find(key);
    return it != body.end() && !it->second.isNull() ? it->second.asInt() : 0;
}

}  // namespace

FacebookFriendSimplifyLayer* FacebookFriendSimplifyLayer::create() {
    return engine::createAndInit<FacebookFriendSimplifyLayer>();
}

FacebookFriendSimplifyLayer::FacebookFriendSimplifyLayer() {
    // Runs from construction on, before set-up. The decoration follows _friendType by polling, so
    // it catches up within one interval after the tab changes.
    schedule([this](float dt) { applyTabDecoration(dt); }, kVisibilityInterval, kDecorationKey);
}

FacebookFriendSimplifyLayer::~FacebookFriendSimplifyLayer() {
    unschedule(kDecorationKey);
    ThirdPartySDKManager* sdk = ThirdPartySDKManager::getInstance();
    if (sdk->getFacebookFriendsDelegate() == this) sdk->setFacebookFriendsDelegate(nullptr);
}

void FacebookFriendSimplifyLayer::setupWithScene(HubScene* scene, int friendType) {
    FriendSelectLayer::setupWithScene(scene, friendType);
    applyTabDecoration();
    sendNetMessage(MSG_FRIEND_ASSIST_INFO);
}

// Child 0 of the decoration is hidden on the assistants tab and shown on the others; a layout
// without these nodes is left alone.
void FacebookFriendSimplifyLayer::applyTabDecoration(float) {
    engine::Node* decoration = getChildByTag(kTabDecoration);
    engine::Node* child = decoration ? decoration->getChildByTag(0) : nullptr;
    if (child) child->setVisible(_friendType != kFriendAssistants);
}

bool FacebookFriendSimplifyLayer::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                         const engine::Variant& value) {
    // False means the property was not taken; only scrollBarIndent on the page itself is.
    if (target != this || name != "scrollBarIndent") return false;
    setScrollBarIndent(value.asInt());
    return true;
}

ContentScrollView* FacebookFriendSimplifyLayer::getScrollView() const { return getHouseView(); }

void FacebookFriendSimplifyLayer::initFacebookFriendsScroll() {
    FriendSelectScroll* list = getList();
    if (!list) return;
    const engine::VariantList friends = PlayerManager::getInstance()->getFacebookFriendList();
    list->clearContainer();
    // One place more than there are friends, for the invitation row at the end: 12 friends have
    // the tags 0 to 11, the container is made for 13 and the invitation gets tag 12.
    list->initContainer(static_cast<int>(friends.size()) + 1);
    for (std::size_t i = 0; i < friends.size(); ++i) {
        auto* row = dynamic_cast<FacebookFriendBar*>(addRow("Elm_FacebookFriendBar.uilx", static_cast<int>(i)));
        if (!row) continue;
        // An entry that is not a map still gets its row, filled from an empty map, so a row's
        // number stays equal to the entry's place in the list.
        engine::VariantMap entry = friends[i].isMap() ? friends[i].asMap() : engine::VariantMap();
        row->setupWithFriendInfo(entry);
    }
    auto* invitation = dynamic_cast<FacebookInivitationBar*>(
        LayoutManager::readNodeGraph("Elm_FacebookInvitationBar.uilx", nullptr, &_rowLayouts));
    if (!invitation) {
        ENGINE_WARN("friends: no invitation row");
        return;
    }
    invitation->setupWithFacebookFriendLayer(this);
    // This row does not go through addRow, so its tag, container and both delegates are set by
    // hand.
    invitation->setTag(static_cast<int>(friends.size()));
    invitation->setContainerDelegate(list);
    invitation->setPressDelegate(this);
    invitation->setHoldDelegate(this);
    list->addItem(invitation);
}

void FacebookFriendSimplifyLayer::initFriendAssistantScroll() {
    ContentScrollView* view = getScrollView();
    if (!view) return;
    // One flag chooses the layout and tells the panel which kind it is, so the two cannot
    // disagree.
    const bool total = PlayerManager::getInstance()->isFacebookBinded();
    auto* panel = dynamic_cast<FriendAssistStatisticLayer*>(LayoutManager::readNodeGraph(
        total ? "Elm_TotalFriendsAssist.uilx" : "Elm_GameFriendsAssist.uilx", nullptr, &_rowLayouts));
    if (!panel) {
        ENGINE_WARN("friends: no assistants panel");
        return;
    }
    // The panel is filled from _assistInfo as it stands: the last reply plus the rewards marked
    // since.
    panel->setupwithFacebookFriendLayer(this, _assistInfo, total);
    view->setContainer(panel);
    view->setContentPercet(0.0f);
    view->setViewSize(view->getViewSize());
}

void FacebookFriendSimplifyLayer::loadFriendAssistInfo(const engine::VariantMap& reply) {
    const engine::VariantList helpMe = mapsOf(listOf(reply, "helpmegamelist"));
    ENGINE_LOG("friends: %zu game friends assisted the player", helpMe.size());
    // The lists of those who helped the player are reduced to maps; the lists of those the player
    // helped are stored as they come.
    _assistInfo["helpmegamelist"] = helpMe;
    _assistInfo["helphimgamelist"] = listOf(reply, "helphimgamelist");
    // The one key decides for both Facebook lists. A reply without it leaves the earlier pair in
    // place.
    if (reply.count("helpmefblist")) {
        _assistInfo["helpmefblist"] = mapsOf(listOf(reply, "helpmefblist"));
        _assistInfo["helphimfblist"] = listOf(reply, "helphimfblist");
    }
    // A missing counter becomes 0, and the next reward press of that kind then brings the limit
    // dialog.
    _rewardTime = intOf(reply, "rewardtime");
    _facebookRewardTime = intOf(reply, "fbrewardtime");
}

void FacebookFriendSimplifyLayer::rewardAssistFriend(FriendAssistItem* item) {
    // Waiting matters here because a pending reply to MSG_FRIEND_ASSIST_INFO overwrites the
    // counters and lists that a reward changes.
    if (!item || busy() || FacebookController::getInstance()->getIsInRequest()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    // A reference, so the decrement below reaches the member. The two kinds have separate
    // allowances: with _rewardTime 2 and _facebookRewardTime 0, a game friend can be rewarded
    // while a Facebook friend brings the limit dialog.
    int& left = item->getIsFacebookFriend() ? _facebookRewardTime : _rewardTime;
    if (left < 1) {
        if (hub) hub->showFriendAssistRewardDialogLimitState();
        return;
    }
    --left;
    item->setIsRewarded(true);
    changeRewardStateByFriendUserID(item->getFriendUserID(), item->getFriendServerID(), item->getIsFacebookFriend());
    if (hub) hub->showFriendAssistRewardDialogWithFriendUserID(item->getFriendUserID(), item->getFriendServerID());
}

void FacebookFriendSimplifyLayer::changeRewardStateByFriendUserID(int userId, int serverId, bool facebook) {
    auto found = _assistInfo.find(facebook ? "helpmefblist" : "helpmegamelist");
    if (found == _assistInfo.end() || !found->second.isList()) return;
    // The list and each row are copies, so the changed row is put back into its entry and the list
    // back into the store; without either step the mark would be lost.
    engine::VariantList list = found->second.asList();
    for (engine::Variant& entry : list) {
        if (!entry.isMap()) continue;
        engine::VariantMap row = entry.asMap();
        // Game friends match by user id alone. Facebook friends need the server as well: user 7 on
        // server 1 is not user 7 on server 2. The loop goes on after a match, so duplicate entries
        // are marked too.
        if (intOf(row, "userid") != userId || (facebook && intOf(row, "serverid") != serverId)) continue;
        row["isrewarded"] = true;
        entry = row;
    }
    found->second = list;
}

// False tells the caller to stop the chain: the fatal error dialog has been started and the idle
// state is not set. An errno that is present but null counts as success. Idle is set before the
// caller handles the reply, so a request sent from there is not marked idle afterwards.
bool FacebookFriendSimplifyLayer::takeChainReply() {
    const engine::VariantMap& body = NetManager::getInstance()->getReceieveBody();
    auto error = body.find("errno");
    if (error != body.end() && !error->second.isNull()) {
        ENGINE_LOG("friends: reply errno %d", error->second.asInt());
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return false;
    }
    setNetState(NET_LAYER_IDLE);
    return true;
}

void FacebookFriendSimplifyLayer::messageReceieved() {
    if (!takeChainReply()) return;
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap& body = net->getReceieveBody();
    PlayerManager* player = PlayerManager::getInstance();
    switch (net->getReceievePara()) {
        case MSG_REFRESH_FACEBOOK_FRIENDS:
            sendNetMessage(MSG_FRIEND_LIST);
            break;
        case MSG_FRIEND_LIST:
            player->setupFriendList(listOf(body, "list"));
            sendNetMessage(MSG_FACEBOOK_FRIEND_LIST);
            break;
        // The chain ends here for this page. The assistants' info was requested at set-up, whereas
        // FacebookFriendLayer requests it again as its last step.
        case MSG_FACEBOOK_FRIEND_LIST:
            player->setupFacebookFriendList(listOf(body, "facebookfriendlist"));
            break;
        case MSG_FRIEND_ASSIST_INFO:
            loadFriendAssistInfo(body);
            break;
        default:
            break;
    }
}

// The arguments are not used; the call only ends the waiting state.
void FacebookFriendSimplifyLayer::facebookFriendsUpdate(const std::string&, const std::string&,
                                                        const engine::VariantList&) {
    setNetState(NET_LAYER_IDLE);
}

void FacebookFriendSimplifyLayer::backButtonPressed(engine::Ref*) {
    if (busy()) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->returnSoicalLayer();
}

void FacebookFriendSimplifyLayer::itemPressed(IconTouchItem* item) {
    if (!item || busy()) return;
    auto* hub = dynamic_cast<UIScene*>(getScene());
    PlayerManager* player = PlayerManager::getInstance();
    // The order of the tests matters: this row and the invitation are friend rows too, so they
    // must be recognised before the plain FriendBar test at the end would take them.
    if (auto* facebook = dynamic_cast<FacebookFriendBar*>(item)) {
        SoundController::getInstance()->playUIButtonOKSound();
        if (hub)
            hub->showFacebookFriendDetailDialog(player->getFacebookFriendDescByFriendUserID(
                facebook->getFriendUserID(), facebook->getFriendServerID()));
        return;
    }
    if (auto* assist = dynamic_cast<FriendAssistItem*>(item)) {
        SoundController::getInstance()->playUIButtonOKSound();
        if (!hub) return;
        // An assistant brings its own description, so nothing is looked up; the kind of friend
        // decides between the two detail views.
        if (assist->getIsFacebookFriend())
            hub->showFacebookFriendDetailDialog(assist->getFriendDesc());
        else
            hub->showFriendDetailLayer(assist->getFriendDesc());
        return;
    }
    // The invitation row is a friend row without a friend.
    if (dynamic_cast<FacebookInivitationBar*>(item)) return;
    if (auto* row = dynamic_cast<FriendBar*>(item)) {
        SoundController::getInstance()->playUIButtonOKSound();
        // A game friend is looked up by user id alone, without a server.
        if (hub) hub->showFriendDetailLayer(player->getFriendDescByFriendUserID(row->getFriendUserID()));
    }
}

void FacebookFriendSimplifyLayer::itemHold(IconTouchItem* item) {
    if (!item || busy()) return;
    // Holding an assistant shows the animal, while pressing it shows the friend. Rows not handled
    // here go to the base class.
    if (auto* assist = dynamic_cast<FriendAssistItem*>(item)) {
        SoundController::getInstance()->playUIButtonOKSound();
        if (auto* hub = dynamic_cast<UIScene*>(getScene()))
            hub->showAnimalDetailDialogByFriendDesc(assist->getFriendDesc());
        return;
    }
    if (dynamic_cast<FacebookInivitationBar*>(item)) return;
    FriendSelectLayer::itemHold(item);
}

void FacebookFriendSimplifyLayer::inviteFacebookFriends() {
    if (busy()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    FacebookController::getInstance()->inviteFriends();
}
