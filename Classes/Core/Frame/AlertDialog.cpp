/*
 * Puts a dimming layer over the scene that claims touches, and sends the OK and cancel buttons
 * back to the hub scene. After init, setupWithScene supplies the scene; until then the buttons
 * only play their sound and help does nothing. A flag records whether the dialog was opened from
 * another one, which picks the way back.
 */
#include "Core/Frame/AlertDialog.h"

#include "Core/Frame/HelpButton.h"
#include "Core/Frame/HubScene.h"
#include "Core/SoundController.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerTouchOneByOne.h"

AlertDialog* AlertDialog::create() { return engine::createAndInit<AlertDialog>(); }

AlertDialog::~AlertDialog() {
    if (_touchListener) _touchListener->release();
}

bool AlertDialog::init() {
    if (!initWithColor(engine::Color4B(0, 0, 0, kDimOpacity))) return false;
    _touchListener = engine::EventListenerTouchOneByOne::create();
    _touchListener->retain();
    // The callbacks go through the virtual touch methods, so a subclass changes touch handling by
    // overriding those and leaves the listener alone.
    _touchListener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return onTouchBegan(touch, event);
    };
    _touchListener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    _touchListener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    _touchListener->setSwallowTouches(true);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_touchListener, this);
    _dialogPaused = false;
    return true;
}

void AlertDialog::setupWithScene(HubScene* scene) {
    _dialogScene = scene;
    // Setup resets the flag, so setFromDialog(true) has to come after this call or it is lost.
    _fromDialog = false;
}

void AlertDialog::helpPress(HelpButton* button) {
    if (button && _dialogScene) _dialogScene->showHelpLayer(button->getHelpKey());
}

bool AlertDialog::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

void AlertDialog::onTouchMoved(engine::Touch*, engine::Event*) {}

void AlertDialog::onTouchEnded(engine::Touch*, engine::Event*) {}

engine::MenuHandler AlertDialog::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    return {};
}

engine::ControlHandler AlertDialog::onResolveControlSelector(engine::Ref*, const std::string&) { return {}; }

// The flag makes repeated calls harmless: onExit and onEnter run once per change of state, and
// isPaused already gives the new state while they run.
void AlertDialog::pauseDialog() {
    if (_dialogPaused) return;
    _dialogPaused = true;
    onExit();
}

void AlertDialog::resumeDialog() {
    if (!_dialogPaused) return;
    _dialogPaused = false;
    onEnter();
}

void AlertDialog::okPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonOKSound();
    if (!_dialogScene) return;
    if (_fromDialog)
        _dialogScene->returnFromDialogToDialog();
    else
        _dialogScene->returnFromDialog();
}

// Takes the same way back as okPress and differs only in the sound.
void AlertDialog::cancelPress(engine::Ref*) {
    SoundController::getInstance()->playUIButtonCancelSound();
    if (!_dialogScene) return;
    if (_fromDialog)
        _dialogScene->returnFromDialogToDialog();
    else
        _dialogScene->returnFromDialog();
}
