/*
 * Runs one request at a time through the states idle, waiting and received. sendNetMessage stores
 * the message id and ticket, registers the wait with SceneManager, and updateUILayer later polls
 * with that same pair. Setting up again, cleaning up and destruction all release an outstanding
 * ticket and withdraw the wait.
 */
#include "Core/Frame/UILayerNet.h"

#include "Core/Frame/SceneManager.h"
#include "Network/NetManager.h"

namespace {

constexpr const char* kPollKey = "updateUILayer";

}  // namespace

UILayerNet::~UILayerNet() {
    // The scheduled callback captures this, so it must not outlive the page.
    unschedule(kPollKey);
    giveUpPending();
    if (SceneManager::_instance) SceneManager::_instance->removeReplyWait(this);
}

// A cleaned-up page never polls again (its callbacks are gone).
void UILayerNet::cleanup() {
    giveUpPending();
    if (SceneManager::_instance) SceneManager::_instance->removeReplyWait(this);
    UILayer::cleanup();
}

// Releases the ticket but leaves the net state and the message id alone; callers set those
// themselves. Ticket 0 means nothing is pending, which makes repeated calls harmless.
void UILayerNet::giveUpPending() {
    if (_pendingTicket == 0) return;
    NetManager::getInstance()->releaseRequest(_pendingTicket);
    _pendingTicket = 0;
}

void UILayerNet::setupWithScene(HubScene* scene) {
    UILayer::setupWithScene(scene);
    setNetState(NET_LAYER_IDLE);
    _messageDelegate = this;
    _pendingMessage = static_cast<_MsgEnum>(0);
    giveUpPending();
    SceneManager::getInstance()->removeReplyWait(this);
    // A page may be set up more than once; the test keeps a single poll under this key.
    if (!isScheduled(kPollKey)) schedule([this](float dt) { updateUILayer(dt); }, 0.0f, kPollKey);
}

void UILayerNet::helpPress(HelpButton* button) {
    if (getNetState() != NET_LAYER_IDLE) return;
    UILayer::helpPress(button);
}

bool UILayerNet::sendNetMessage(_MsgEnum id) { return sendNetMessage(id, engine::VariantMap()); }

bool UILayerNet::sendNetMessage(_MsgEnum id, const engine::VariantMap& body) {
    if (getNetState() != NET_LAYER_IDLE) return false;
    // Idle again without its reply (a screen may reset its own state): that
    // request is no longer this page's.
    giveUpPending();
    return afterSend(NetManager::getInstance()->sendRequest(id, body), id);
}

bool UILayerNet::afterSend(uint32_t ticket, _MsgEnum id) {
    // A refused request leaves the page idle, so the caller may try again.
    if (ticket == 0) return false;
    setNetState(NET_LAYER_WAITING);
    _pendingMessage = id;
    _pendingTicket = ticket;
    SceneManager::getInstance()->addReplyWait(this, id, ticket);
    return true;
}

void UILayerNet::updateUILayer(float) {
    if (getNetState() != NET_LAYER_WAITING) return;
    NetManager* net = NetManager::getInstance();
    if (net->newMessage(_pendingMessage, _pendingTicket) != 1) return;
    // 0: the facade has raised the fatal dialog; stay blocked.
    if (net->receieveMessage(_pendingMessage, _pendingTicket) != 1) return;
    // State, ticket and wait are cleared before the delegate is called. The delegate may set the
    // page idle and send its next request from inside messageReceieved; clearing afterwards would
    // wipe that new request.
    setNetState(NET_LAYER_RECEIVED);
    _pendingMessage = static_cast<_MsgEnum>(0);
    _pendingTicket = 0;
    SceneManager::getInstance()->removeReplyWait(this);
    if (_messageDelegate) _messageDelegate->messageReceieved();
}
