/*
 * Shows one mail and leaves each change of page to the hub. Setup keeps a copy of the mail and its
 * id, and the buttons work from those: removal passes on the id, a reply passes on the whole map.
 * Setup also has lasting effects: it opens the goods dialog for an unread system mail that carries
 * goods, then marks the mail read, so setting up the page counts as reading it.
 */
#include "UIScene/Social/MailDisplayLayer.h"

#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Social/MailBar.h"
#include "UIScene/UIScene.h"
#include "engine/ui/SystemFontLabel.h"

MailDisplayLayer* MailDisplayLayer::create() { return engine::createAndInit<MailDisplayLayer>(); }

std::string MailDisplayLayer::formatMailText(std::string text) {
    static const std::string kMarker = "[p]";
    // Each search starts again at the front. The loop ends because a replacement removes one
    // marker and the line break it puts in cannot form a new one. "a[p][p]b" becomes "a", two line
    // breaks and "b".
    for (std::size_t at = text.find(kMarker); at != std::string::npos; at = text.find(kMarker))
        text.replace(at, kMarker.size(), "\n");
    return text;
}

void MailDisplayLayer::setupWithScene(HubScene* scene, const engine::VariantMap& mail) {
    UILayerNet::setupWithScene(scene);
    _mail = mail;
    _mailID = engine::lookup(mail, "mailid").asInt();
    const int type = engine::lookup(mail, "type").asInt();
    LabelText::set(getChildByTag(kSenderTag), engine::lookup(mail, "nickname").asString());
    widgets::runTimeline(this, type == MailBar::kFriendMail ? "arrange_reply" : "arrange_system");
    engine::Node* text = getChildByTag(kTextTag);
    if (auto* label = dynamic_cast<engine::SystemFontLabel*>(text))
        label->setHorizontalAlignment(engine::SystemFontLabel::HAlignment::Left);
    LabelText::set(text, formatMailText(engine::lookup(mail, "text").asString()));

    PlayerManager* player = PlayerManager::getInstance();
    // The goods are credited once: the read flag is set right after.
    if (!player->isMailRead(_mailID) && type == MailBar::kSystemMail && mail.count("typelist") &&
        mail.count("goodslist"))
        if (auto* hub = dynamic_cast<UIScene*>(scene)) hub->showMailItemLayer(mail);
    // Has to follow the test above: marked any earlier, the mail would no longer count as unread
    // and its goods would not be shown or credited. It runs for mails of every type.
    player->setMailRead(_mailID);
}

void MailDisplayLayer::backButtonPressed(engine::Ref*) {
    SoundController::getInstance()->playUIButtonCancelSound();
    // False asks for the mailbox without the return to its top that the delete dialog requests
    // with true.
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showMailLayer(false);
}

void MailDisplayLayer::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showMailLayer(false);
}

void MailDisplayLayer::removePress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    // Only the id is handed over; the mail stays in the player's list until the delete dialog has
    // its reply.
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showMailDeleteLayer(_mailID);
}

void MailDisplayLayer::replyPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    // A copy: the composer replaces this page before it reads the mail.
    const engine::VariantMap mail = _mail;
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showMailWriteLayer(1, mail);
}

engine::MenuHandler MailDisplayLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    if (name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    if (name == "removePress") return [this](engine::Ref* sender) { removePress(sender); };
    if (name == "replyPress") return [this](engine::Ref* sender) { replyPress(sender); };
    return {};
}
