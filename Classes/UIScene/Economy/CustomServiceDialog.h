#pragma once
// The customer-service panel opened from the home page: its texts and
// contact channels are all in its layout. Item 0 of menu 1001 is enabled
// only for a service type other than 0 (every caller passes 0). While open,
// its own swallowing listener keeps every touch from the screens below.
// "serviceTypeChanged:" is bound and does nothing; OK is the dialog base's.
//
// Ownership: built from "Dialog_CustomService_%s.uilx" by the hub scene,
// which owns it (tag 101); the dispatcher drops its listeners with the
// dialog. Main thread only.

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

using CustomServiceType = int;

class CustomServiceDialog : public AlertDialog, public ScreenSetupInt {
public:
    static constexpr int kMenu = 1001;
    static constexpr int kFirstItem = 0;

    static CustomServiceDialog* create();

    void setupWithScene(HubScene* scene) override { setupWithScene(scene, 0); }
    void setupWithScene(HubScene* scene, CustomServiceType type) override;
    void setupCurrentType(CustomServiceType type);
    CustomServiceType getServiceType() const { return _type; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void serviceTypeChanged(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    engine::EventListenerTouchOneByOne* getOwnTouchListener() const { return _ownListener; }

private:
    void applyType();

    CustomServiceType _type = 0;
    engine::EventListenerTouchOneByOne* _ownListener = nullptr;  // not retained: the dispatcher's
};
