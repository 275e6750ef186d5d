/*
 * Fills a dialog from one friend's entry and keeps the three ids that its buttons need later. The
 * text is written once, at set-up, partly from that entry and partly from PlayerManager and
 * NetManager. The profile, mail and cancel buttons each act only while the dialog has no request
 * running.
 */
#include "UIScene/Social/FacebookFriendDetailDialog.h"

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Network/NetManager.h"
#include "Platform/FacebookController.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

constexpr int kIconSortType = 4;

// Gives a shared empty value for an absent key, so callers can chain a conversion without a check.
// The value is static because a reference to it is returned.
const engine::Variant& field(const engine::VariantMap& entry, const char* key) {
    static const engine::Variant none;
    auto it = entry.find(key);
    return it != entry.end() ? it->second : none;
}

}  // namespace

FacebookFriendDetailDialog* FacebookFriendDetailDialog::create() {
    return engine::createAndInit<FacebookFriendDetailDialog>();
}

void FacebookFriendDetailDialog::setupWithScene(HubScene* scene, const engine::VariantMap& friendEntry) {
    AlertDialogNet::setupWithScene(scene);
    _facebookId = field(friendEntry, "facebook").asString();
    _serverId = field(friendEntry, "serverid").asInt();
    _userId = field(friendEntry, "userid").asInt();
    if (auto* icon = dynamic_cast<AnimalIconItem*>(getChildByTag(kIcon))) {
        icon->setupWithFriendProp(friendEntry);
        icon->setSortType(kIconSortType);
    }
    PlayerManager* player = PlayerManager::getInstance();
    // The Facebook name is not read from the entry passed in but from the player's own Facebook
    // friend data, looked up by user id and server id together.
    const engine::VariantMap facebookEntry = player->getFacebookFriendDescByFriendUserID(_userId, _serverId);
    LabelText::set(getChildByTag(kFacebookName), field(facebookEntry, "facebookname").asString());
    LabelText::set(getChildByTag(kNickname), field(friendEntry, "nickname").asString());
    // The level found from the experience counts from zero: a result of 4 is shown as 5.
    LabelText::set(getChildByTag(kLevel),
                   std::to_string(player->getPlayerLevelByExp(field(friendEntry, "userexp").asInt()) + 1));
    LabelText::set(getChildByTag(kServer), NetManager::getInstance()->getServerNameByServerID(_serverId));
    const int time = field(friendEntry, "time").asInt();
    engine::Node* wait = getChildByTag(kWait);
    engine::Node* caption = getChildByTag(kWaitCaption);
    // A cool-down below 1 second hides both the caption and the time. The text shows the seconds
    // the entry held at set-up and is not counted down here.
    if (caption) caption->setVisible(time >= 1);
    if (wait) wait->setVisible(time >= 1);
    if (time >= 1) LabelText::set(wait, LocalizationManager::getInstance()->getFormatTimeBySeconds(time));
}

void FacebookFriendDetailDialog::facebookPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // The id comes from the server: only a plain number goes into an address.
    if (!FacebookController::isFacebookID(_facebookId)) {
        ENGINE_WARN("friend detail: the friend's Facebook id is not a number; no profile opened");
        return;
    }
    // The check above has let through digits only, so the id cannot add a slash or a query to the
    // address.
    const std::string address = FacebookController::getSettings().profileHost + kProfilePath + _facebookId;
    ENGINE_LOG("friend detail: opening the friend's profile page");
    FacebookController::getInstance()->openURL(address);
}

void FacebookFriendDetailDialog::mailPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // The server id goes along because a user id alone does not tell friends on different servers
    // apart.
    if (auto* hub = dynamic_cast<UIScene*>(getScene()))
        hub->showMailWriteLayer(kMailToFacebookFriend, _userId, _serverId);
}

engine::MenuHandler FacebookFriendDetailDialog::onResolveMenuItemSelector(engine::Ref* target,
                                                                          const std::string& name) {
    if (target == this) {
        if (name == "facebookPress") return [this](engine::Ref* sender) { facebookPress(sender); };
        if (name == "mailPress") return [this](engine::Ref* sender) { mailPress(sender); };
        // Wrapped here instead of left to the base resolver, so that cancel cannot close the
        // dialog while a request is pending.
        if (name == "cancelPress")
            return [this](engine::Ref* sender) {
                if (getNetState() == NET_DIALOG_IDLE) cancelPress(sender);
            };
    }
    return AlertDialogNet::onResolveMenuItemSelector(target, name);
}
