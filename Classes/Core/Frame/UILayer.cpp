/*
 * Keeps a page's pause flag in step with its enter and exit hooks, so that repeated pauses or
 * resumes run each hook once, and forwards help requests to the hub scene.
 */
#include "Core/Frame/UILayer.h"

#include "Core/Frame/HelpButton.h"
#include "Core/Frame/HubScene.h"

bool UILayer::init() { return initWithColor(engine::Color4B(0, 0, 0, kDimOpacity)); }

void UILayer::setupWithScene(HubScene* scene) {
    _scene = scene;
    _paused = false;
}

void UILayer::pauseLayer() {
    if (_paused) return;
    onExit();
    _paused = true;
}

void UILayer::resumeLayer() {
    if (!_paused) return;
    onEnter();
    _paused = false;
}

void UILayer::helpPress(HelpButton* button) {
    if (_paused || !button || !_scene) return;
    _scene->showHelpLayer(button->getHelpKey());
}
