#include "Core/Frame/AlertDialogNet.h"

#include "Core/Frame/SceneManager.h"
#include "Network/NetManager.h"

AlertDialogNet::~AlertDialogNet() {
    unscheduleUpdate();
    if (SceneManager::_instance) SceneManager::_instance->removeReplyWait(this);
}

void AlertDialogNet::setupWithScene(HubScene* scene) {
    AlertDialog::setupWithScene(scene);
    _netState = NET_DIALOG_IDLE;
    _pendingMessage = static_cast<_MsgEnum>(0);
    SceneManager::getInstance()->removeReplyWait(this);
    scheduleUpdate();
}

bool AlertDialogNet::sendNetMessage(_MsgEnum id, const engine::VariantMap& body) {
    if (_netState != NET_DIALOG_IDLE) return false;
    return afterSend(NetManager::getInstance()->sendMessage(id, engine::VariantMap(body)), id);
}

bool AlertDialogNet::sendNetMessage(_MsgEnum id) {
    if (_netState != NET_DIALOG_IDLE) return false;
    return afterSend(NetManager::getInstance()->sendMessage(id), id);
}

bool AlertDialogNet::afterSend(int sent, _MsgEnum id) {
    if (sent != 1) return false;
    _netState = NET_DIALOG_WAITING;
    _pendingMessage = id;
    SceneManager::getInstance()->addReplyWait(this, id);
    return true;
}

void AlertDialogNet::update(float) {
    if (_netState != NET_DIALOG_WAITING) return;
    NetManager* net = NetManager::getInstance();
    if (net->newMessage(_pendingMessage) != 1) return;
    if (net->receieveMessage(_pendingMessage) != 1) return;
    _netState = NET_DIALOG_RECEIVED;
    _pendingMessage = static_cast<_MsgEnum>(0);
    SceneManager::getInstance()->removeReplyWait(this);
    messageReceieved();
}
