/*
 * Turns an empty friend row into two buttons that forward to the page. Setup stores the page
 * pointer, the resolver binds each button name to a handler, and the handlers call through that
 * pointer.
 */
#include "UIScene/Social/FacebookInivitationBar.h"

#include "UIScene/Social/FacebookFriendSimplifyLayer.h"

FacebookInivitationBar* FacebookInivitationBar::create() { return engine::createAndInit<FacebookInivitationBar>(); }

void FacebookInivitationBar::setupWithFacebookFriendLayer(FacebookFriendSimplifyLayer* page) {
    setupEmptyBar();
    _page = page;
    widgets::runTimeline(this, "arrange_HK");
}

void FacebookInivitationBar::accountChangePress(engine::Ref*) {
    // Null until setupWithFacebookFriendLayer has run; a press before that does nothing.
    if (_page) _page->changeFacebookAccount();
}

void FacebookInivitationBar::invitationPress(engine::Ref*) {
    if (_page) _page->inviteFacebookFriends();
}

engine::MenuHandler FacebookInivitationBar::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "accountChangePress") return [this](engine::Ref* sender) { accountChangePress(sender); };
    if (name == "invitationPress") return [this](engine::Ref* sender) { invitationPress(sender); };
    return {};
}
