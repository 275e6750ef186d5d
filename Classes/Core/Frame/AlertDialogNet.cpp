/*
 * Lets a dialog await one server reply at a time. A send stores the ticket and registers the wait
 * with SceneManager; update then polls NetManager with the same message id and ticket until the
 * reply is taken, and calls messageReceieved last.
 */
#include "Core/Frame/AlertDialogNet.h"

#include "Core/Frame/SceneManager.h"
#include "Network/NetManager.h"

AlertDialogNet::~AlertDialogNet() {
    unscheduleUpdate();
    giveUpPending();
    if (SceneManager::_instance) SceneManager::_instance->removeReplyWait(this);
}

void AlertDialogNet::cleanup() {
    giveUpPending();
    if (SceneManager::_instance) SceneManager::_instance->removeReplyWait(this);
    AlertDialog::cleanup();
}

void AlertDialogNet::giveUpPending() {
    // Ticket 0 means nothing is pending, so clean-up followed by destruction releases a request
    // once.
    if (_pendingTicket == 0) return;
    NetManager::getInstance()->releaseRequest(_pendingTicket);
    _pendingTicket = 0;
}

void AlertDialogNet::setupWithScene(HubScene* scene) {
    AlertDialog::setupWithScene(scene);
    _netState = NET_DIALOG_IDLE;
    _pendingMessage = static_cast<_MsgEnum>(0);
    giveUpPending();
    SceneManager::getInstance()->removeReplyWait(this);
    scheduleUpdate();
}

bool AlertDialogNet::sendNetMessage(_MsgEnum id, const engine::VariantMap& body) {
    // After a reply the state stays received, so a further send returns false until setNetState or
    // a new set-up makes the dialog idle.
    if (_netState != NET_DIALOG_IDLE) return false;
    giveUpPending();
    return afterSend(NetManager::getInstance()->sendRequest(id, body), id);
}

bool AlertDialogNet::sendNetMessage(_MsgEnum id) {
    if (_netState != NET_DIALOG_IDLE) return false;
    giveUpPending();
    return afterSend(NetManager::getInstance()->sendRequest(id, engine::VariantMap()), id);
}

bool AlertDialogNet::afterSend(uint32_t ticket, _MsgEnum id) {
    if (ticket == 0) return false;
    _netState = NET_DIALOG_WAITING;
    _pendingMessage = id;
    _pendingTicket = ticket;
    SceneManager::getInstance()->addReplyWait(this, id, ticket);
    return true;
}

void AlertDialogNet::update(float) {
    if (_netState != NET_DIALOG_WAITING) return;
    NetManager* net = NetManager::getInstance();
    if (net->newMessage(_pendingMessage, _pendingTicket) != 1) return;
    if (net->receieveMessage(_pendingMessage, _pendingTicket) != 1) return;
    // State and ticket are settled before the handler runs, so a later giveUpPending does not
    // release a ticket whose reply was already taken.
    _netState = NET_DIALOG_RECEIVED;
    _pendingMessage = static_cast<_MsgEnum>(0);
    _pendingTicket = 0;
    SceneManager::getInstance()->removeReplyWait(this);
    messageReceieved();
}
