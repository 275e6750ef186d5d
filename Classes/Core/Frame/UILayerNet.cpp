#include "Core/Frame/UILayerNet.h"

#include "Core/Frame/SceneManager.h"
#include "Network/NetManager.h"

namespace {

constexpr const char* kPollKey = "updateUILayer";

}  // namespace

UILayerNet::~UILayerNet() {
    unschedule(kPollKey);
    if (SceneManager::_instance) SceneManager::_instance->removeReplyWait(this);
}

void UILayerNet::setupWithScene(HubScene* scene) {
    UILayer::setupWithScene(scene);
    setNetState(NET_LAYER_IDLE);
    _messageDelegate = this;
    _pendingMessage = static_cast<_MsgEnum>(0);
    SceneManager::getInstance()->removeReplyWait(this);
    if (!isScheduled(kPollKey)) schedule([this](float dt) { updateUILayer(dt); }, 0.0f, kPollKey);
}

void UILayerNet::helpPress(HelpButton* button) {
    if (getNetState() != NET_LAYER_IDLE) return;
    UILayer::helpPress(button);
}

bool UILayerNet::sendNetMessage(_MsgEnum id) {
    if (getNetState() != NET_LAYER_IDLE) return false;
    return afterSend(NetManager::getInstance()->sendMessage(id), id);
}

bool UILayerNet::sendNetMessage(_MsgEnum id, const engine::VariantMap& body) {
    if (getNetState() != NET_LAYER_IDLE) return false;
    return afterSend(NetManager::getInstance()->sendMessage(id, engine::VariantMap(body)), id);
}

bool UILayerNet::afterSend(int sent, _MsgEnum id) {
    if (sent != 1) return false;
    setNetState(NET_LAYER_WAITING);
    _pendingMessage = id;
    SceneManager::getInstance()->addReplyWait(this, id);
    return true;
}

void UILayerNet::updateUILayer(float) {
    if (getNetState() != NET_LAYER_WAITING) return;
    NetManager* net = NetManager::getInstance();
    if (net->newMessage(_pendingMessage) != 1) return;
    // 0: the facade has raised the fatal dialog; stay blocked.
    if (net->receieveMessage(_pendingMessage) != 1) return;
    setNetState(NET_LAYER_RECEIVED);
    _pendingMessage = static_cast<_MsgEnum>(0);
    SceneManager::getInstance()->removeReplyWait(this);
    if (_messageDelegate) _messageDelegate->messageReceieved();
}
