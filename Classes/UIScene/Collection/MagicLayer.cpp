/*
 * Runs a page with two buttons that requests the event-draw info when it opens and hands the reply
 * to SummonLayerBase. Presses are accepted only while the net state is idle.
 */
#include "UIScene/Collection/MagicLayer.h"

#include "Core/SoundController.h"
#include "Core/Widgets/MenuItemColorButton.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Network/NetManager.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialTriggers.h"
#include "UIScene/Collection/SummonLayerBase.h"
#include "UIScene/UIScene.h"

MagicLayer* MagicLayer::create() { return engine::createAndInit<MagicLayer>(); }

void MagicLayer::setupWithScene(HubScene* scene) {
    UILayerNet::setupWithScene(scene);
    // Each colour button is given this layer during setup; other children of the container are
    // skipped, and a missing container leaves the page without wired buttons.
    if (engine::Node* buttons = getChildByTag(kButtonsTag))
        for (engine::Node* child : buttons->getChildren())
            if (auto* button = dynamic_cast<MenuItemColorButton*>(child)) button->setupWithLayer(this);
    widgets::runTimeline(this, "arrange_normal");
    // A running tutorial gets its page-entered event instead of the request, so no event-draw info
    // is asked for in that case.
    if (TutorialManager::getInstance()->getIsTutorialRunning()) {
        TutorialTriggers::raise(TutorialEvent::SummonPageEntered);
        return;
    }
    sendNetMessage(MSG_EVENT_DRAW_INFO);
}

void MagicLayer::messageReceieved() {
    SummonLayerBase::takeEventDrawInfo(this, NetManager::getInstance()->getReceieveBody());
}

void MagicLayer::summonPress(engine::Node*) {
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
}

void MagicLayer::bookPress(engine::Node*) {
    // While a request is open the press is dropped without a sound, and the page is not left
    // before its reply has been handled.
    if (getNetState() != NET_LAYER_IDLE) return;
    SoundController::getInstance()->playUIButtonOKSound();
    if (auto* hub = dynamic_cast<UIScene*>(getScene())) hub->showFuseBookLayer(0);
}

engine::CallFuncHandler MagicLayer::onResolveCallFuncSelector(engine::Ref* target, const std::string& name) {
    // Names are resolved only for this page itself; anything else gets an empty handler.
    if (target != this) return {};
    if (name == "summonPress") return [this](engine::Node* sender) { summonPress(sender); };
    if (name == "bookPress") return [this](engine::Node* sender) { bookPress(sender); };
    return {};
}
