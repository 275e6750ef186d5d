#pragma once
// Asks before resetting the rift (MSG_RIFT_RESET). With no reset left it
// shows its empty state and OK only closes it. A reset puts every own
// animal back to full hit points and opens a fresh rift page.
//
// Ownership as AlertDialog.

#include "Core/Frame/AlertDialogNet.h"

class RiftResetConfirmLayer : public AlertDialogNet {
public:
    static RiftResetConfirmLayer* create();

    void setupWithScene(HubScene* scene) override;
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    void okPress(engine::Ref* sender) override;
    void cancelPress(engine::Ref* sender) override;
    void messageReceieved() override;
};
