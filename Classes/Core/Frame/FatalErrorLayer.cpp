/*
 * Shows a fatal error and leads the player back to the start-up scene. setupWithFatal turns the
 * error kind and number into a timeline name, resets the network where needed and plays the
 * timeline; the button, bound through the menu resolver, ends in okPress, which changes the scene.
 */
#include "Core/Frame/FatalErrorLayer.h"

#include <string>

#include "Core/Frame/SceneManager.h"
#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "engine/base/Log.h"
#include "engine/layout/TimelineManager.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

namespace {

constexpr int kUnauthorised = 307;
constexpr int kNetworkError = 105;

}  // namespace

FatalErrorLayer* FatalErrorLayer::create() { return engine::createAndInit<FatalErrorLayer>(); }

FatalErrorLayer::~FatalErrorLayer() {
    // Held by us too: a director reset may drop the dispatcher's reference first.
    if (_touchListener) {
        getEventDispatcher()->removeEventListener(_touchListener);
        _touchListener->release();
    }
}

bool FatalErrorLayer::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, 200))) return false;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->retain();
    // Returning true claims the touch for this listener, while swallowing stays off so that
    // listeners after it still receive the touch.
    _touchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    _touchListener->setSwallowTouches(false);
    getEventDispatcher()->addEventListenerWithFixedPriority(_touchListener, kTouchPriority);
    return true;
}

const char* FatalErrorLayer::timelineFor(FatalDialogState state, int number) {
    switch (state) {
        case FATAL_DIALOG_NUMBER:
            // The number selects a timeline only in the FATAL_DIALOG_NUMBER state: 307 and 105
            // have their own, while 42 gives "arrange_fatal_number".
            if (number == kUnauthorised) return "arrange_unauth";
            if (number == kNetworkError) return "arrange_network_error";
            return "arrange_fatal_number";
        case FATAL_DIALOG_MULTIPLE_LOGIN:
            return "arrange_mutiple_login";
        case FATAL_DIALOG_KICK:
            return "arrange_kick";
        case FATAL_DIALOG_CONNECTION_LOST:
            return "arrange_connection_lost";
    }
    return "";
}

void FatalErrorLayer::setupWithFatal(FatalDialogState state, int number) {
    engine::logPrint(engine::LogPriority::Debug, "game", "Fatal type:%d errNumber:%d", static_cast<int>(state), number);
    // The reset comes before the timeline check, so a state without a timeline still resets the
    // network and then returns with nothing played.
    if (state != FATAL_DIALOG_CONNECTION_LOST) NetManager::getInstance()->resetNetManager();
    const std::string timeline = timelineFor(state, number);
    if (timeline.empty()) return;
    if (engine::TimelineManager* timelines = engine::TimelineManager::fromNode(this)) {
        timelines->runTimelineNamed(timeline);
    } else {
        ENGINE_LOG("fatal dialog without timelines");
    }
    // Only the general number timeline fills the label; for 42 it receives the text "42". A failed
    // set is logged and the dialog stays up.
    if (timeline == "arrange_fatal_number" && !LabelText::set(getChildByTag(kNumberLabelTag), std::to_string(number)))
        ENGINE_LOG("fatal dialog: no number label");
}

void FatalErrorLayer::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    SceneManager::getInstance()->changeInitScene();
}

engine::MenuHandler FatalErrorLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    // Another target or name gets an empty handler, so the layout's button must name this layer as
    // its target.
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    return {};
}

engine::CallFuncHandler FatalErrorLayer::onResolveCallFuncSelector(engine::Ref*, const std::string&) { return {}; }

engine::ControlHandler FatalErrorLayer::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }
