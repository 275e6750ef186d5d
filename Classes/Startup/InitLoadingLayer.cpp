/*
 * Shows start-up progress by playing the timeline named after the current stage; the version label
 * and logo are set up separately.
 */
#include "Startup/InitLoadingLayer.h"

#include <algorithm>

#include "Core/LabelText.h"
#include "Core/Widgets/WidgetSupport.h"
#include "Startup/LoginLayer.h"

InitLoadingLayer* InitLoadingLayer::create() { return engine::createAndInit<InitLoadingLayer>(); }

bool InitLoadingLayer::init() { return engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 255)); }

void InitLoadingLayer::setupVersion() {
    if (engine::Node* label = getChildByTag(kVersionTag)) {
        label->setVisible(true);
        LabelText::set(label, kVersionText);
    }
    LoginLayer::applyLogo(this, kLogoTag);
}

void InitLoadingLayer::setLoadingState(int state) {
    // Each stage needs a timeline of its name, so 12 plays "arrange_loading_9" and -3 plays
    // "arrange_loading_0".
    _state = std::clamp(state, 0, 9);
    widgets::runTimeline(this, "arrange_loading_" + std::to_string(_state));
}

void InitLoadingLayer::resetLoadingState() { setLoadingState(0); }
