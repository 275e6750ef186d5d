#pragma once
// A modal dialog with the one-request wait of UILayerNet (same reply and
// button rules), polled from the dialog's per-frame update; the reply goes
// to the dialog's own messageReceieved.
//
// Ownership as AlertDialog; the pending reply is registered with the scene
// switch while awaited. As with UILayerNet, a dialog that goes (cleaned up
// or destroyed) or sets up again gives its pending request up; a parked
// dialog (removed without clean-up) keeps it and takes the reply on resume.

#include "Core/Frame/AlertDialog.h"
#include "Network/MsgCatalogue.h"
#include "engine/base/Variant.h"

enum NetDialogState {
    NET_DIALOG_IDLE = 0,
    NET_DIALOG_WAITING = 1,
    NET_DIALOG_RECEIVED = 2,
};

class AlertDialogNet : public AlertDialog {
public:
    ~AlertDialogNet() override;

    void setupWithScene(HubScene* scene) override;
    // The poll.
    void update(float dt) override;

    virtual bool sendNetMessage(_MsgEnum id, const engine::VariantMap& body);
    virtual bool sendNetMessage(_MsgEnum id);
    virtual void messageReceieved() {}
    virtual NetDialogState getNetState() const { return _netState; }
    virtual void setNetState(NetDialogState state) { _netState = state; }

    _MsgEnum getPendingMessage() const { return _pendingMessage; }
    // The facade's ticket of the pending request; 0 when none.
    uint32_t getPendingTicket() const { return _pendingTicket; }

    void cleanup() override;

private:
    bool afterSend(uint32_t ticket, _MsgEnum id);
    void giveUpPending();

    _MsgEnum _pendingMessage = static_cast<_MsgEnum>(0);
    uint32_t _pendingTicket = 0;
    NetDialogState _netState = NET_DIALOG_IDLE;
};
