/*
 * Gives the options pages their common behaviour: tab buttons, support, back, server time and
 * two-state switches. The idle net state is the shared gate, since a press or a timed request goes
 * ahead only when no reply is awaited. Replies pass through one method that returns the page to
 * idle, and derived pages call it before handling their own messages.
 */
#include "UIScene/Social/OptionLayer.h"

#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "Platform/ThirdPartySDKManager.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/ToggleMenuItem.h"

namespace {

// Names the timer, so that a repeated set-up finds it running and does not start a second one.
constexpr const char* kTimeKey = "OptionLayer::systemTimeUpdate";

// A missing picture is logged and replaced by an empty sprite, so the switch still has both states
// and its indexes keep their meaning.
engine::MenuItem* switchImage(const char* frameName) {
    engine::SpriteFrame* frame = LocalizationManager::getInstance()->getSpriteFrameByFileName(frameName);
    engine::Sprite* sprite = frame ? engine::Sprite::createWithSpriteFrame(frame) : engine::Sprite::create();
    if (!frame) ENGINE_WARN("options: no frame %s", frameName);
    return engine::ImageMenuItem::create(sprite, nullptr, nullptr);
}

}  // namespace

void OptionLayer::setupWithScene(HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    if (!isScheduled(kTimeKey)) schedule([this](float dt) { systemTimeUpdate(dt); }, kTimeInterval, kTimeKey);
    // Asked at once because the timer first fires after 60 seconds.
    sendNetMessage(MSG_SERVER_TIME);
}

void OptionLayer::systemTimeUpdate(float) {
    // A busy page skips this turn and tries again at the next interval.
    if (getNetState() == NET_LAYER_IDLE) sendNetMessage(MSG_SERVER_TIME);
}

bool OptionLayer::takeServerTime() {
    NetManager* net = NetManager::getInstance();
    const engine::VariantMap& body = net->getReceieveBody();
    auto error = body.find("errno");
    if (error != body.end() && !error->second.isNull()) {
        SceneManager::getInstance()->startFatalError(FATAL_DIALOG_NUMBER, error->second.asInt());
        return false;
    }
    // Done for every reply without an error, not just the time, so a derived page is idle again
    // when it goes on to send a follow-up request. After an error the state is left as it was.
    setNetState(NET_LAYER_IDLE);
    if (net->getReceievePara() == MSG_SERVER_TIME) {
        auto time = body.find("time");
        LabelText::set(getChildByTag(kServerTimeLabel), time != body.end() ? time->second.asString() : std::string());
    }
    return true;
}

void OptionLayer::messageReceieved() { takeServerTime(); }

engine::ToggleMenuItem* OptionLayer::addSwitch(int placeholderTag, int switchTag, bool off,
                                               std::function<bool()> currentOff,
                                               std::function<void(engine::ToggleMenuItem*)> changed) {
    auto handler = [this, currentOff = std::move(currentOff), changed = std::move(changed)](engine::Ref* sender) {
        auto* toggle = dynamic_cast<engine::ToggleMenuItem*>(sender);
        if (!toggle) return;
        if (!acceptPress()) {
            // The toggle flipped its image before asking; the setting did not.
            toggle->setSelectedIndex(currentOff() ? 1 : 0);
            return;
        }
        changed(toggle);
    };
    // The order of the images fixes the meaning of the index: 0 is on and 1 is off.
    engine::ToggleMenuItem* toggle =
        engine::ToggleMenuItem::create(handler, {switchImage(kSwitchOnFrame), switchImage(kSwitchOffFrame)});
    if (engine::Node* placeholder = getChildByTag(placeholderTag)) toggle->setPosition(placeholder->getPosition());
    toggle->setTag(switchTag);
    toggle->setSelectedIndex(off ? 1 : 0);
    if (engine::Node* menu = getChildByTag(kMenu))
        menu->addChild(toggle);
    else
        ENGINE_WARN("options: no menu %d for switch %d", kMenu, switchTag);
    return toggle;
}

namespace {

// Null when the page is not in a hub scene; the buttons then play their sound but open nothing.
UIScene* hubOf(const OptionLayer& page) { return dynamic_cast<UIScene*>(page.getScene()); }

}  // namespace

void OptionLayer::systemPress(engine::Ref*) {
    if (!acceptPress()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (UIScene* hub = hubOf(*this)) hub->showOptionSystemLayer();
}

void OptionLayer::notificationPress(engine::Ref*) {
    if (!acceptPress()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (UIScene* hub = hubOf(*this)) hub->showOptionNotificationLayer();
}

void OptionLayer::accountPress(engine::Ref*) {
    if (!acceptPress()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (UIScene* hub = hubOf(*this)) hub->showOptionAccountLayer();
}

void OptionLayer::sendSupportPress(engine::Ref*) {
    if (!acceptPress()) return;
    SoundController::getInstance()->playUIButtonOKSound();
    ThirdPartySDKManager::getInstance()->sendSupport();
}

void OptionLayer::backButtonPressed(engine::Ref*) {
    // A page that waits for something other than a server reply has to go idle before calling
    // this, or the press is ignored.
    if (!acceptPress()) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    if (UIScene* hub = hubOf(*this)) hub->returnSoicalLayer();
}

engine::MenuHandler OptionLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this) return {};
    using Press = void (OptionLayer::*)(engine::Ref*);
    // Maps the layout's names to the methods; a new plain button needs one row here. The back
    // button stays outside the table.
    static const struct {
        const char* name;
        Press press;
    } kButtons[] = {
        {"systemPress", &OptionLayer::systemPress},
        {"notificationPress", &OptionLayer::notificationPress},
        {"accountPress", &OptionLayer::accountPress},
        {"sendSupportPress", &OptionLayer::sendSupportPress},
    };
    for (const auto& button : kButtons)
        if (name == button.name) {
            Press press = button.press;
            return [this, press](engine::Ref* sender) { (this->*press)(sender); };
        }
    // Virtual: the pages that replace the back button's path get theirs.
    if (name == "backButtonPressed") return [this](engine::Ref* sender) { backButtonPressed(sender); };
    return {};
}
