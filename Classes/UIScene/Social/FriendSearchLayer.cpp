/*
 * Drives the search for a player by id and the invitation that may follow. The edit box callbacks
 * keep _enteredID and the visible label up to date, searchPress sends the look-up, and
 * messageReceieved passes a found player to setupFriendWithDesc. addPress then checks the list
 * limits before it sends the invitation, whose reply opens the confirmation. The button handlers
 * act only while the net state is idle, and the handled replies and the not-found error set it
 * back to idle.
 */
#include "UIScene/Social/FriendSearchLayer.h"

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/Scale9Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace {

constexpr const char* kBoxFrame = "PlayerID_bar_bg.png";

}  // namespace

FriendSearchLayer* FriendSearchLayer::create() { return engine::createAndInit<FriendSearchLayer>(); }

// returnType is only kept here and handed back to the hub on leaving, so a search opened with type
// 1 returns to friend type 1.
void FriendSearchLayer::setupWithScene(HubScene* scene, int returnType) {
    UILayerNet::setupWithScene(scene);
    _returnType = returnType;
    _enteredID.clear();
    widgets::runTimeline(this, "arrange_enter");
    LabelText::set(getChildByTag(kOwnIdTag), std::to_string(AccountManager::sharedAccountManager()->getPlayerID()));

    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(kBoxFrame);
    engine::Scale9Sprite* background = engine::Scale9Sprite::createWithSpriteFrameName(kBoxFrame);
    // Without the artwork the page still opens with its own id shown; _editBox is not created
    // here, and enterPress does nothing while it is null.
    if (!frame || !background) {
        ENGINE_WARN("friend search: no %s; the id cannot be typed", kBoxFrame);
        return;
    }
    background->setOpacity(0);
    const engine::Size frameSize = frame->getOriginalSize();
    // The box is made at 0.3 of the frame height and then stretched by 3, so it covers 0.9 of it:
    // a frame 100 high gives a box of 30, drawn 90 high.
    _editBox = engine::EditBox::create(engine::Size(frameSize.width, frameSize.height * 0.3f), background);
    if (!_editBox) return;
    _editBox->setScaleY(3.0f);
    engine::Vec2 position;
    if (engine::Node* entered = getChildByTag(kEnteredTag)) position = entered->getPosition();
    // Placed relative to the typed-id label: a label at (100, 200) puts the box at (130, 250).
    // Without the label the offset is taken from the origin.
    _editBox->setPosition(position.x + 30.0f, position.y + 50.0f);
    _editBox->setInputMode(engine::EditBox::InputMode::NUMERIC);
    _editBox->setOpacity(0);
    _editBox->setFontSize(1);
    _editBox->setFontColor(engine::Color3B(156, 102, 72));
    // Eight characters give at most 99999999, which fits a 32-bit int when the text is parsed for
    // the request.
    _editBox->setMaxLength(kMaxIdLength);
    _editBox->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    _editBox->setDelegate(this);
    _editBox->setEnabled(false);
    _editBox->setVisible(false);
    addChild(_editBox);
}

// Swaps the tap prompt for the id kept so far, or for an empty label when there is none.
void FriendSearchLayer::editBoxEditingDidBegin(engine::EditBox* box) {
    if (box != _editBox) return;
    LabelText::set(getChildByTag(kEnteredTag), _enteredID);
}

void FriendSearchLayer::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    if (box != _editBox) return;
    LabelText::set(getChildByTag(kEnteredTag), text);
    // Clearing the box keeps the id last typed.
    if (!text.empty()) _enteredID = text;
}

// An empty box brings the prompt back to the label, so the player sees again where to tap.
void FriendSearchLayer::editBoxEditingDidEnd(engine::EditBox* box) {
    if (box != _editBox) return;
    if (box->getText().empty())
        LabelText::set(getChildByTag(kEnteredTag),
                       LocalizationManager::getInstance()->getLocalStringByKey("FRIENDSEARCH_TAP_ENTER"));
    _enteredID = box->getText();
}

void FriendSearchLayer::backButtonPressed(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showFriendLayer(false, _returnType);
}

void FriendSearchLayer::enterPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE || !_editBox) return;
    // A disabled box opens no keyboard: enable it for the typing session.
    _editBox->setEnabled(true);
    // The box stays invisible, so the press on the page's own button is passed on by calling the
    // touch action directly.
    _editBox->touchDownAction();
}

void FriendSearchLayer::keyboardPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    if (engine::Node* hint = getChildByTag(kHintTag))
        if (engine::Node* first = hint->getChildByTag(0)) first->setVisible(false);
}

void FriendSearchLayer::searchPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    const std::string typed = _editBox ? _editBox->getText() : _enteredID;
    // The player's own id is answered on the spot with the not-found state and no request is sent.
    if (engine::parseLeadingInt(typed) == AccountManager::sharedAccountManager()->getPlayerID()) {
        widgets::runTimeline(this, "arrange_not_found");
        return;
    }
    sendNetMessage(MSG_SEARCH_PLAYER, engine::VariantMap{{"userid", engine::parseLeadingInt(_enteredID)}});
}

void FriendSearchLayer::addPress(engine::Ref*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    PlayerManager* player = PlayerManager::getInstance();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    const int count = player->getFriendCount();
    // The absolute limit is tested before the player's own maximum. With 50 friends, a maximum of
    // 50 and a limit of 50 both tests would match, and the order makes sure no expansion is
    // offered that could not help.
    if (count >= DataManager::getInstance()->getConstantParam("MAX_FRIEND_LIST_LIMIT").asInt()) {
        if (hub) hub->showFriendMaxFullLayer();
        return;
    }
    // Here the list is full but can still grow, for example 20 of 20 with a limit of 50. The
    // invitation is not sent; the player has to press again after expanding.
    if (count >= player->getMaxFriendCount()) {
        if (hub) hub->showFriendExpandDialog();
        return;
    }
    sendNetMessage(MSG_ADD_FRIEND, engine::VariantMap{{"userid", engine::parseLeadingInt(_enteredID)}});
}

void FriendSearchLayer::messageReceieved() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap body = net->getReceieveBody();
    auto error = body.find("errno");
    // Errors are sorted out first, so the branches below see only replies without an errno.
    if (error != body.end()) {
        // An unknown id is an ordinary result: the page becomes idle again and the player can type
        // another. Other error codes end in the fatal dialog, and the net state is left as it was.
        if (error->second.asInt() == kPlayerNotFound) {
            setNetState(NET_LAYER_IDLE);
            widgets::runTimeline(this, "arrange_not_found");
            return;
        }
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    if (net->getReceievePara() == MSG_SEARCH_PLAYER) {
        setNetState(NET_LAYER_IDLE);
        setupFriendWithDesc(body);
    } else if (net->getReceievePara() == MSG_ADD_FRIEND) {
        SoundController::getInstance()->playUIButtonOKSound();
        setNetState(NET_LAYER_IDLE);
        if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showInvationDialog(_returnType);
    }
}

// Fills the result widgets from the search reply and picks the timeline that goes with the
// player's relation to the one found.
void FriendSearchLayer::setupFriendWithDesc(const engine::VariantMap& reply) {
    PlayerManager* player = PlayerManager::getInstance();
    if (auto* icon = dynamic_cast<AnimalIconItem*>(getChildByTag(kIconTag))) {
        icon->setupWithFriendProp(reply);
        icon->setSortType(4);
    }
    // The level is shown one higher than the look-up returns, so a result of 0 reads as level 1.
    const int level = player->getPlayerLevelByExp(engine::lookup(reply, "userexp").asInt()) + 1;
    LabelText::set(getChildByTag(kLevelTag), std::to_string(level));
    LabelText::set(getChildByTag(kNameTag), engine::lookup(reply, "nickname").asString());
    const char* state = "arrange_search_found";
    // A full list on the other side wins over an existing friendship: if both hold, the "full"
    // state is shown and isPlayerAlreadyFriend is not asked.
    if (engine::lookup(reply, "friendmax").asBool())
        state = "arrange_search_found_full";
    else if (player->isPlayerAlreadyFriend(engine::parseLeadingInt(_enteredID)))
        state = "arrange_search_found_already";
    widgets::runTimeline(this, state);
}

// The handlers capture a bare this, so they must not be called once the page is gone. A foreign
// target or an unknown name gives an empty handler.
engine::MenuHandler FriendSearchLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    if (name == "enterPress") return [this](engine::Ref* sender) { enterPress(sender); };
    if (name == "keyboardPress") return [this](engine::Ref* sender) { keyboardPress(sender); };
    if (name == "searchPress") return [this](engine::Ref* sender) { searchPress(sender); };
    if (name == "addPress") return [this](engine::Ref* sender) { addPress(sender); };
    return {};
}
