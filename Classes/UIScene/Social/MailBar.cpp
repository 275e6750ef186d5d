/*
 * Fills one mailbox row and routes its presses. The setup methods each run a timeline and write
 * the labels their mail type uses; the friend mail setup builds on the invitation setup. A press
 * must first pass the base class's itemPress, then goes to the press delegate: the whole row
 * through itemPressed, the two buttons through the mailbox's own acceptPress and rejectPress. The
 * mail type has to be set before the row is pressed, because itemPress reads it.
 */
#include "UIScene/Social/MailBar.h"

#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Social/MailLayer.h"

MailBar* MailBar::create() { return engine::createAndInit<MailBar>(); }

void MailBar::showReadMark(const engine::VariantMap& mail) {
    // Shows the matching mark and leaves the other one as it is.
    const bool read = engine::lookup(mail, "isread").asBool();
    if (engine::Node* mark = getChildByTag(read ? kReadTag : kUnreadTag)) mark->setVisible(true);
}

void MailBar::setupWithSystemMailInfo(const engine::VariantMap& mail) {
    widgets::runTimeline(this, "arrange_system_mail");
    LabelText::set(getChildByTag(kTitleTag), engine::lookup(mail, "title").asString());
    showReadMark(mail);
}

void MailBar::setupWithFriendInviteInfo(const engine::VariantMap& mail) {
    widgets::runTimeline(this, "arrange_friend_invite");
    if (auto* icon = dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag))) icon->setupWithFriendProp(mail);
    LabelText::set(getChildByTag(kSenderTag), engine::lookup(mail, "nickname").asString());
    // The looked-up level is shifted by one for display: a result of 4 is shown as 5.
    const int level = PlayerManager::getInstance()->getPlayerLevelByExp(engine::lookup(mail, "userexp").asInt()) + 1;
    LabelText::set(getChildByTag(kLevelTag), std::to_string(level));
    LabelText::set(getChildByTag(kTitleTag), engine::lookup(mail, "title").asString());
}

void MailBar::setupWithFriendInfo(const engine::VariantMap& mail) {
    setupWithFriendInviteInfo(mail);
    // The invitation setup has just run its own timeline, so this one must follow it to leave the
    // row arranged as friend mail.
    widgets::runTimeline(this, "arrange_friend_mail");
    showReadMark(mail);
}

bool MailBar::itemPress() {
    if (!IconTouchItem::itemPress()) return false;
    // An invitation is answered only by its buttons.
    if (_mailType != kSystemMail && _mailType != kFriendMail) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    getPressDelegate()->itemPressed(this);
    return true;
}

void MailBar::acceptPress(engine::Ref*) {
    // The base version is needed here: the override returns false for an invitation, so calling it
    // would leave the button dead. The same holds for rejectPress.
    if (!IconTouchItem::itemPress()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* mailbox = dynamic_cast<MailLayer*>(getPressDelegate())) mailbox->acceptPress(this);
}

void MailBar::rejectPress(engine::Ref*) {
    if (!IconTouchItem::itemPress()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* mailbox = dynamic_cast<MailLayer*>(getPressDelegate())) mailbox->rejectPress(this);
}

engine::MenuHandler MailBar::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "acceptPress") return [this](engine::Ref* sender) { acceptPress(sender); };
    if (name == "rejectPress") return [this](engine::Ref* sender) { rejectPress(sender); };
    return {};
}
