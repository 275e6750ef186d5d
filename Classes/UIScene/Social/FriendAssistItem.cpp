/*
 * Fills one assistant slot from a list entry and keeps its reward button in step with the claim
 * state. The support and Facebook flags must be set before setup, which picks the timeline, the
 * server id and the friend lookup from them. Later frames read just _rewarded and _assistCount, so
 * changing the flag is enough to switch the button. Reward presses go to the page stored at setup,
 * presses and holds to the delegates.
 */
#include "UIScene/Social/FriendAssistItem.h"

#include <string>

#include "Core/LabelText.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Social/FacebookFriendSimplifyLayer.h"
#include "engine/ui/MenuItem.h"

FriendAssistItem* FriendAssistItem::create() { return engine::createAndInit<FriendAssistItem>(); }

namespace {

// The result refers into the entry, or to one shared null variant when the key is missing, so it
// must not outlive the map.
const engine::Variant& field(const engine::VariantMap& entry, const char* key) {
    static const engine::Variant none;
    auto it = entry.find(key);
    return it != entry.end() ? it->second : none;
}

}  // namespace

void FriendAssistItem::setupWithFacebookFriendLayer(FacebookFriendSimplifyLayer* page,
                                                    const engine::VariantMap& entry) {
    _page = page;
    widgets::runTimeline(this, _supportMe ? "arrange_support_me" : "arrange_support_him");
    _friendUserID = field(entry, "userid").asInt();
    // A game friend's entry is not asked for a server id; the one NetManager reports is used.
    _friendServerID = _facebookFriend ? field(entry, "serverid").asInt() : NetManager::getInstance()->getServerUID();
    // Both ids must be stored by now, since getFriendDesc looks the friend up by them.
    const engine::VariantMap desc = getFriendDesc();
    _assistCount = field(entry, "assistcount").asInt();
    LabelText::set(getChildByTag(kCount), std::to_string(_assistCount));
    if (auto* icon = dynamic_cast<AnimalIconItem*>(getChildByTag(kIcon))) icon->setupWithFriendProp(desc);
    LabelText::set(getChildByTag(kNickname), field(desc, "nickname").asString());
    engine::Node* button = getRewardButton();
    // With the button absent or hidden, _rewarded keeps its earlier value.
    if (button && button->isVisible()) _rewarded = field(entry, "isrewarded").asBool();
    scheduleUpdate();
}

engine::VariantMap FriendAssistItem::getFriendDesc() const {
    PlayerManager* player = PlayerManager::getInstance();
    return _facebookFriend ? player->getFacebookFriendDescByFriendUserID(_friendUserID, _friendServerID)
                           : player->getFriendDescByFriendUserID(_friendUserID);
}

engine::Node* FriendAssistItem::getRewardButton() const {
    engine::Node* holder = getChildByTag(kRewardHolder);
    return holder ? holder->getChildByTag(0) : nullptr;
}

void FriendAssistItem::update(float dt) {
    IconTouchItem::update(dt);
    auto* button = dynamic_cast<engine::MenuItem*>(getRewardButton());
    // Not rewarded with count 2 enables the button; count 0 disables it whatever the flag says.
    if (button && button->isVisible()) button->setEnabled(!_rewarded && _assistCount > 0);
}

bool FriendAssistItem::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    if (UILayer* page = getPressDelegate()) page->itemPressed(this);
    return true;
}

bool FriendAssistItem::itemHold() {
    if (!IconTouchItem::itemHold()) return false;
    if (UILayer* page = getHoldDelegate()) page->itemHold(this);
    return true;
}

void FriendAssistItem::rewardPress(engine::Ref*) {
    if (_page) _page->rewardAssistFriend(this);
}

engine::MenuHandler FriendAssistItem::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "rewardPress") return [this](engine::Ref* sender) { rewardPress(sender); };
    return {};
}
