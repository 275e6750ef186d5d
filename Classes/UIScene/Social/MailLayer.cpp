/*
 * Builds the mailbox rows from the player's mail list and turns presses on them into requests.
 * Setup fills the list and then applies the scroll position; onExit saves that position for later.
 * Opening, accepting and rejecting send the same message with the row's mail id, and
 * messageReceieved decides by the type in the reply what comes next. Presses have an effect only
 * while the net state is idle, which messageReceieved restores after a reply without errno.
 */
#include "UIScene/Social/MailLayer.h"

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Core/Widgets/VerticalScrollView.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Social/MailBar.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

MailLayer* MailLayer::create() { return engine::createAndInit<MailLayer>(); }

void MailLayer::setupWithScene(HubScene* scene, float percent) {
    WareHouseLayer::setupWithScene(scene);
    const int capacity = DataManager::getInstance()->getConstantParam("DEFAULT_MAIL_LIST_SIZE").asInt();
    LabelText::set(getChildByTag(kCapacityTag), std::to_string(capacity));
    const engine::VariantList mails = PlayerManager::getInstance()->getMailList();
    arrangeMailItem(mails);
    auto* hub = dynamic_cast<UIScene*>(scene);
    // A list exactly at capacity already counts as full: with a capacity of 50, the notice opens
    // at 50 mails and not at 49.
    if (static_cast<int>(mails.size()) >= capacity && hub) hub->showMailFullLayer();
    if (mails.empty())
        if (engine::Node* mark = getChildByTag(kEmptyMarkTag)) mark->setVisible(true);
    // Comes after arrangeMailItem, which prepares the container and places the rows; set earlier,
    // the position would apply to a list not yet filled.
    if (ContentScrollView* list = getHouseView()) list->setContentPercet(percent);
}

void MailLayer::onExit() {
    // The position is kept in AccountManager and not in the page, so it is still there when this
    // page is gone.
    if (ContentScrollView* list = getHouseView())
        AccountManager::sharedAccountManager()->setMailListRate(list->getContentPercent());
    WareHouseLayer::onExit();
}

void MailLayer::arrangeMailItem(const engine::VariantList& mails) {
    LabelText::set(getChildByTag(kCountTag), std::to_string(mails.size()));
    ContentScrollView* list = getHouseView();
    if (!list) return;
    // The order matters: the container is prepared for the number of mails, then the rows are
    // added, and only then are they given their places.
    list->initContainer(static_cast<int>(mails.size()));
    initScrollViewMail(mails);
    _sortArray.clear();
    // Fills in the plain order: three mails give 0, 1, 2, so the rows follow the mail list.
    for (std::size_t i = 0; i < mails.size(); ++i) _sortArray.push_back(static_cast<int>(i));
    arrangeItemPos();
}

void MailLayer::initScrollViewMail(const engine::VariantList& mails) {
    ContentScrollView* list = getHouseView();
    if (!list) return;
    for (std::size_t i = 0; i < mails.size(); ++i) {
        auto* row = dynamic_cast<MailBar*>(LayoutManager::readNodeGraph("Elm_MailBar.uilx", this, &_rowLayouts));
        if (!row) {
            ENGINE_WARN("mailbox: Elm_MailBar.uilx gives no row");
            // Only this mail loses its row; the later ones still get their own list index as tag.
            continue;
        }
        const engine::VariantMap mail = mails[i].asMap();
        row->setTag(static_cast<int>(i));
        row->setMailID(engine::lookup(mail, "mailid").asInt());
        // Set before the switch, which reads it back, and needed later by MailBar::itemPress to
        // tell mails that open from invitations.
        row->setMailType(engine::lookup(mail, "type").asInt());
        switch (row->getMailType()) {
            case MailBar::kSystemMail:
                row->setupWithSystemMailInfo(mail);
                break;
            case MailBar::kFriendInvite:
                row->setupWithFriendInviteInfo(mail);
                break;
            case MailBar::kFriendMail:
                row->setupWithFriendInfo(mail);
                break;
            // Any other type still gets a row, but none of its labels are filled, and
            // MailBar::itemPress refuses to open it.
            default:
                break;
        }
        row->setContainerDelegate(list);
        // MailBar casts this delegate to MailLayer to reach acceptPress and rejectPress, so
        // another kind of delegate would leave its two buttons without effect.
        row->setPressDelegate(this);
        row->setHoldDelegate(nullptr);
        list->addItem(row);
    }
}

void MailLayer::arrangeItemPos() {
    ContentScrollView* list = getHouseView();
    if (!list) return;
    for (std::size_t i = 0; i < _sortArray.size(); ++i)
        list->arrangeItemOrder(static_cast<int>(i), _sortArray[i].asInt());
}

void MailLayer::backButtonPressed(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->returnSoicalLayer();
}

void MailLayer::removeAllPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    // A negative id stands for all mails in the delete dialog; 0 would be a real mail.
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showMailDeleteLayer(-1);
}

void MailLayer::newMailPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showMailFriendSelectLayer();
}

void MailLayer::itemPressed(IconTouchItem* item) {
    auto* row = dynamic_cast<MailBar*>(item);
    if (!row || getNetState() != NET_LAYER_IDLE) return;
    sendNetMessage(MSG_READ_MAIL, engine::VariantMap{{"mailid", row->getMailID()}});
}

void MailLayer::acceptPress(MailBar* row) {
    if (!row || getNetState() != NET_LAYER_IDLE) return;
    // The message is the one that opens a mail; isaccept makes it an answer to an invitation, 1 to
    // accept and 0 to reject.
    sendNetMessage(MSG_READ_MAIL, engine::VariantMap{{"mailid", row->getMailID()}, {"isaccept", 1}});
}

void MailLayer::rejectPress(MailBar* row) {
    if (!row || getNetState() != NET_LAYER_IDLE) return;
    sendNetMessage(MSG_READ_MAIL, engine::VariantMap{{"mailid", row->getMailID()}, {"isaccept", 0}});
}

void MailLayer::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    auto error = body.find("errno");
    // This path returns before the net state is set back to idle and leaves the mail list
    // unchanged.
    if (error != body.end()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    setNetState(NET_LAYER_IDLE);
    const int type = engine::lookup(body, "type").asInt();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (type == MailBar::kSystemMail || type == MailBar::kFriendMail) {
        // The reply itself is the mail to show, so the page gets its text and goods from here and
        // not from the player's list.
        if (hub) hub->showMailDisplayLayer(body);
    } else if (type == MailBar::kFriendInvite) {
        // An accepted friend arrives with the friend push, not here.
        PlayerManager::getInstance()->removeMailByID(engine::lookup(body, "mailid").asInt());
        // Reached after accepting and rejecting alike. The invitation has already left the list,
        // so the mailbox that opens now is built without it.
        if (hub) hub->showMailLayer(false);
    }
}

engine::MenuHandler MailLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    if (name == "removeAllPress") return [this](engine::Ref* sender) { removeAllPress(sender); };
    if (name == "newMailPress") return [this](engine::Ref* sender) { newMailPress(sender); };
    return {};
}
