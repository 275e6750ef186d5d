#pragma once
// The base of every modal dialog: black at opacity 200; a swallowing touch
// listener with scene-graph priority claims every touch that reaches the
// dialog, so nothing below it sees one; OK and cancel return to the hub
// scene (to the parked dialog when opened from one). A plain AlertDialog
// built from a layout answers only its "okPress" button.
//
// Ownership: the hub scene owns the dialog (as its child, or on its stack
// of parked dialogs); the dialog keeps a plain pointer to the scene. The
// event dispatcher drops the listener with the node; the dialog keeps its
// own reference to it until destroyed.

#include "Core/Frame/UILayer.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class EventListenerTouchOneByOne;
class Event;
class Touch;
}  // namespace engine

class AlertDialog : public UILayer, public engine::LayoutSelectorResolver {
public:
    static AlertDialog* create();
    ~AlertDialog() override;
    bool init() override;

    bool isPaused() const override { return _dialogPaused; }
    void setupWithScene(HubScene* scene) override;
    // No state guard on dialogs.
    void helpPress(HelpButton* button) override;
    HubScene* getScene() const override { return _dialogScene; }

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    // Flag first, then the exit / enter hook.
    virtual void pauseDialog();
    virtual void resumeDialog();
    virtual void cancelPress(engine::Ref* sender);
    virtual void okPress(engine::Ref* sender);
    virtual bool getFromDialog() const { return _fromDialog; }
    virtual void setFromDialog(bool fromDialog) { _fromDialog = fromDialog; }

    engine::EventListenerTouchOneByOne* getTouchListener() const { return _touchListener; }

private:
    bool _fromDialog = false;
    HubScene* _dialogScene = nullptr;
    bool _dialogPaused = false;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;
};
