#pragma once
// A page that talks to the game server one request at a time: sendNetMessage
// hands the request to the network facade and enters the waiting state; the
// per-frame poll takes the reply and calls messageReceieved on the message
// delegate (the page itself). The poll runs only while the page runs, so a
// paused page takes its reply on the first frame after it is resumed.
//
// Reply rule for every messageReceieved: an "errno" entry (whatever its
// value) that the screen does not handle goes to
// SceneManager::startFatalError(FATAL_DIALOG_NUMBER, errno) and the state
// stays RECEIVED; otherwise set the state to IDLE and act on the reply.
// Button rule: return at once unless getNetState() is IDLE.
//
// Ownership as UILayer; the page registers its pending reply with the scene
// switch (for the reset test) and withdraws it when taken or destroyed. The
// request's ticket ties the reply to this page: a page that goes (cleaned up
// or destroyed) or sets up again gives its pending request up, so the reply
// is dropped instead of reaching the next screen that sends the same id.

#include "Core/Frame/UILayer.h"
#include "Network/MsgCatalogue.h"
#include "engine/base/Variant.h"

enum NetLayerState {
    NET_LAYER_IDLE = 0,
    NET_LAYER_WAITING = 1,
    NET_LAYER_RECEIVED = 2,
    NET_LAYER_WAITING_SDK = 3,
};

class UILayerNet : public UILayer {
public:
    ~UILayerNet() override;

    void setupWithScene(HubScene* scene) override;
    // Also does nothing while a request is pending.
    void helpPress(HelpButton* button) override;

    virtual void messageReceieved() {}
    virtual NetLayerState getNetState() const { return _netState; }
    virtual void setNetState(NetLayerState state) { _netState = state; }
    virtual UILayerNet* getMessageDelegate() const { return _messageDelegate; }
    virtual void setMessageDelegate(UILayerNet* delegate) { _messageDelegate = delegate; }

    // The poll; harmless when run twice in a frame.
    void updateUILayer(float dt);
    // False (nothing sent) unless idle and the facade took the request.
    bool sendNetMessage(_MsgEnum id);
    bool sendNetMessage(_MsgEnum id, const engine::VariantMap& body);

    _MsgEnum getPendingMessage() const { return _pendingMessage; }
    // The facade's ticket of the pending request; 0 when none.
    uint32_t getPendingTicket() const { return _pendingTicket; }

    void cleanup() override;

private:
    bool afterSend(uint32_t ticket, _MsgEnum id);
    void giveUpPending();

    _MsgEnum _pendingMessage = static_cast<_MsgEnum>(0);
    uint32_t _pendingTicket = 0;
    NetLayerState _netState = NET_LAYER_IDLE;
    UILayerNet* _messageDelegate = nullptr;
};
