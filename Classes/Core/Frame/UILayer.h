#pragma once
// The base of every full-screen page: black at opacity 200 over what lies
// below, the hub scene that shows it, pause and resume, and the empty hooks
// that widgets, dialogs and managers call on the page that owns them.
//
// Ownership: the hub scene owns the page (as its child); the page keeps a
// plain pointer to the scene. Main thread only.

#include "engine/scene/LayerColor.h"

class HubScene;
class HelpButton;
class IconTouchItem;
class HoldTouchItem;

class UILayer : public engine::LayerColor {
public:
    static constexpr uint8_t kDimOpacity = 200;

    bool init() override;

    // Hides the node's own flag: true between pauseLayer and resumeLayer.
    virtual bool isPaused() const { return _paused; }
    // Every override calls the base first.
    virtual void setupWithScene(HubScene* scene);
    // Runs the exit hook once (touches, callbacks and actions stop).
    virtual void pauseLayer();
    // Runs the enter hook once after a pause.
    virtual void resumeLayer();
    // Asks the hub for the button's help page unless paused.
    virtual void helpPress(HelpButton* button);
    // Senders may be null (the hub's back key).
    virtual void backButtonPressed(engine::Ref* /*sender*/) {}
    virtual void closePress(engine::Ref* /*sender*/) {}
    virtual void backPress(engine::Ref* /*sender*/) {}
    virtual void updateIAPBack() {}
    virtual void levelUpOkPress() {}
    virtual void orderSelected(int /*sortType*/) {}
    virtual void itemPressed(IconTouchItem* /*item*/) {}
    virtual void itemHold(IconTouchItem* /*item*/) {}
    virtual void facebookRequestStateChanged(int /*state*/) {}
    virtual void itemHoldStart(HoldTouchItem* /*item*/) {}
    virtual void itemHoldEnd() {}

    virtual HubScene* getScene() const { return _scene; }

protected:
    HubScene* _scene = nullptr;
    bool _paused = false;
};
