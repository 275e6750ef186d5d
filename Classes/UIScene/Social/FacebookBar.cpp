/*
 * Switches the bar between its signed-out and signed-in looks and fills the second from the stored
 * player data. The picture takes a separate path: updateState asks the controller for it, and
 * notify puts it on the sprite when it is delivered. A login press is handed on to the screen.
 */
#include "UIScene/Social/FacebookBar.h"

#include <cstdio>

#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Platform/FacebookController.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Social/FacebookFriendBar.h"
#include "UIScene/Social/FacebookFriendLayer.h"
#include "engine/base/Log.h"

FacebookBar* FacebookBar::create() { return engine::createAndInit<FacebookBar>(); }

// The controller was given this bar as a picture receiver and must drop the pointer before the bar
// is gone.
FacebookBar::~FacebookBar() { FacebookController::getInstance()->removeReceiver(this); }

void FacebookBar::setupWithFacebookFriendLayer(FacebookFriendLayer* screen) {
    _screen = screen;
    updateState();
}

namespace {

// The text's one number placeholder ("%d") replaced; a text without one is
// shown as it is.
std::string countText(const std::string& format, int count) {
    // With "%d friends" and 12, at is 0 and at + 2 skips the placeholder, which gives "12
    // friends". The text is never used as a printf format, so another percent sign in a
    // translation stays plain text.
    const std::size_t at = format.find("%d");
    if (at == std::string::npos) return format;
    return format.substr(0, at) + std::to_string(count) + format.substr(at + 2);
}

}  // namespace

void FacebookBar::updateState() {
    FacebookController* facebook = FacebookController::getInstance();
    if (!facebook->isSessionOpen()) {
        ENGINE_LOG("facebook bar: signed out");
        widgets::runTimeline(this, "arrange_not_login");
        return;
    }
    ENGINE_LOG("facebook bar: signed in");
    widgets::runTimeline(this, "arrange_logined");
    PlayerManager* player = PlayerManager::getInstance();
    // The id asked for here is the stored one that notify compares with; if the stored id changes
    // before the picture arrives, notify refuses it.
    facebook->setFrameOfFacebookIcon(this, player->getFacebookID());
    LabelText::set(getChildByTag(kName), player->getFacebookName());
    const int count = static_cast<int>(player->getFacebookFriendList().size());
    LabelText::set(getChildByTag(kFriendCount),
                   countText(LocalizationManager::getInstance()->getLocalStringByKey(kCountText), count));
    ENGINE_LOG("facebook bar: %d friends who play", count);
}

bool FacebookBar::notify(const std::string& facebookId, engine::Texture2D* texture) {
    if (facebookId != PlayerManager::getInstance()->getFacebookID()) return false;
    return showFacebookPicture(getChildByTag(kPicture), texture);
}

void FacebookBar::loginPress(engine::Ref*) {
    // Before set-up there is no screen, and the press does nothing.
    if (_screen) _screen->loginFacebook();
}

engine::MenuHandler FacebookBar::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "loginPress") return [this](engine::Ref* sender) { loginPress(sender); };
    return {};
}
