#pragma once
// Confirms a sent invitation; OK replaces the search page with the friend
// screen on the tab the search came from.
//
// Ownership: the hub owns the dialog (tag 101).

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

class InvitationSentDialog : public AlertDialog, public ScreenSetupInt {
public:
    static InvitationSentDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialog::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int returnType) override;
    void okPress(engine::Ref* sender) override;

    int getReturnType() const { return _returnType; }

private:
    int _returnType = 0;
};
