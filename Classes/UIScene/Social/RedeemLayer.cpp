/*
 * Takes a typed code, sends it and opens the dialog that fits the reply. setupWithScene lays an
 * edit box over the layout's placeholder and makes this dialog its delegate, so the keyboard's
 * return arrives in editBoxReturn. From there sendNetMessage carries the text, and
 * messageReceieved reads the reply body from NetManager. The net state guards both sending and the
 * back button.
 */
#include "UIScene/Social/RedeemLayer.h"

#include <cmath>

#include "Core/Frame/SceneManager.h"
#include "Network/NetManager.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/controls/EditBox.h"
#include "engine/controls/Scale9Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/ui/SystemFontLabel.h"

RedeemLayer* RedeemLayer::create() { return engine::createAndInit<RedeemLayer>(); }

void RedeemLayer::setupWithScene(HubScene* scene) {
    AlertDialogNet::setupWithScene(scene);
    _placeholder = getChildByTag(kPlaceholder);
    // Without the placeholder there is no place to take size, position or colour from, so the
    // dialog stays up without a field and _editBox remains null.
    if (!_placeholder) {
        ENGINE_WARN("redeem: no field place (child %d)", kPlaceholder);
        return;
    }
    _placeholder->setVisible(false);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(kBoxFrame);
    engine::Scale9Sprite* background =
        frame ? engine::Scale9Sprite::createWithSpriteFrame(frame) : engine::Scale9Sprite::create();
    // Size and position are rounded down to whole units: a place of 200.7 by 40.2 gives a box of
    // 200 by 40.
    const engine::Size place = _placeholder->getContentSize();
    _editBox = engine::EditBox::create(engine::Size(std::floor(place.width), std::floor(place.height)), background);
    if (!_editBox) return;
    _editBox->setMaxLength(kMaxLength);
    _editBox->setInputMode(engine::EditBox::InputMode::SINGLE_LINE);
    _editBox->setReturnType(engine::EditBox::KeyboardReturnType::DONE);
    _editBox->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    const engine::Vec2 at = _placeholder->getPosition();
    _editBox->setPosition(engine::Vec2(std::floor(at.x), std::floor(at.y)));
    _editBox->setDelegate(this);
    // Only a system font label can tell its size; any other kind of placeholder gives size 12.
    const auto* label = dynamic_cast<engine::SystemFontLabel*>(_placeholder);
    _editBox->setFont(kFont, label ? static_cast<int>(label->getFontSize()) : 12);
    _editBox->setFontColor(_placeholder->getColor());
    // Only the typed text shows, not the box.
    _editBox->setOpacity(0);
    _editBox->touchDownAction();
    addChild(_editBox);
}

void RedeemLayer::editBoxReturn(engine::EditBox* box) {
    // A second return while a reply is awaited sends nothing, so one code is not sent twice in a
    // row.
    if (getNetState() != NET_DIALOG_IDLE || !box) return;
    if (box->getText().empty()) return;
    sendNetMessage(MSG_REDEEM, engine::VariantMap{{"redeem", box->getText()}});
}

void RedeemLayer::backButtonPressed(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    if (HubScene* hub = getScene()) hub->returnFromDialog();
}

void RedeemLayer::messageReceieved() {
    const engine::VariantMap& body = NetManager::getInstance()->getReceieveBody();
    // An error number outranks the result: when it is present and not null, the fatal error starts
    // and no result dialog opens.
    auto error = body.find("errno");
    if (error != body.end() && !error->second.isNull()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return;
    }
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    auto found = body.find("result");
    // A missing or null result becomes -1, which no case names, so it takes the default branch.
    const int result = found != body.end() && !found->second.isNull() ? found->second.asInt() : -1;
    switch (result) {
        case 0:
            hub->showRedeemSuccessLayer();
            return;
        case 1:
            hub->showRedeemUsedLayer();
            return;
        case 2:
            hub->showRedeemFailLayer();
            return;
        default:
            // Told as an invalid code rather than leaving the entry stuck.
            ENGINE_WARN("redeem: unknown result %d, told as invalid", result);
            hub->showRedeemFailLayer();
            return;
    }
}

engine::MenuHandler RedeemLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "backButtonPressed")
        return [this](engine::Ref* sender) { backButtonPressed(sender); };
    return AlertDialogNet::onResolveMenuItemSelector(target, name);
}
