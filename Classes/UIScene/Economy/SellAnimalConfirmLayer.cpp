/*
 * Shows how many animals are picked and asks the server to sell them. The picks are stored at
 * set-up, sent unchanged by okPress, and the reply arrives in messageReceieved, which closes the
 * dialog. Both buttons work only while the net state is idle.
 */
#include "UIScene/Economy/SellAnimalConfirmLayer.h"

#include "Core/LabelText.h"
#include "Core/SoundController.h"
#include "Network/NetManager.h"
#include "UIScene/Economy/SaleReply.h"
#include "UIScene/UIScene.h"

SellAnimalConfirmLayer* SellAnimalConfirmLayer::create() { return engine::createAndInit<SellAnimalConfirmLayer>(); }

void SellAnimalConfirmLayer::setupWithScene(HubScene* scene, const engine::VariantList& animalIDs, int detailIndex) {
    AlertDialogNet::setupWithScene(scene);
    _animalIDs = animalIDs;
    // Kept for cancelPress alone; it does not affect the sale.
    _detailIndex = detailIndex;
    LabelText::set(getChildByTag(kCountTag), std::to_string(_animalIDs.size()));
    LabelText::set(getChildByTag(kGoldTag), "0");
}

void SellAnimalConfirmLayer::okPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playSound(sale::kConfirmSound);
    sendNetMessage(MSG_SELL_ANIMAL, engine::VariantMap{{"petids", _animalIDs}});
}

void SellAnimalConfirmLayer::cancelPress(engine::Ref*) {
    if (getNetState() != NET_DIALOG_IDLE) return;
    SoundController::getInstance()->playUIButtonCancelSound();
    auto* hub = dynamic_cast<UIScene*>(getScene());
    if (!hub) return;
    // A negative index means the dialog was not opened from a detail. Zero is a real position: -1
    // returns from the dialog, 0 opens the detail of list entry 0.
    if (_detailIndex < 0)
        hub->returnFromDialog();
    else
        hub->showAnimalDetailDialogByListID(_detailIndex, 0);
}

void SellAnimalConfirmLayer::messageReceieved() {
    const engine::VariantMap body = NetManager::getInstance()->getReceieveBody();
    // On an error, succeeded has already started the fatal path, so the dialog neither enters the
    // received state nor closes itself.
    if (!sale::succeeded(body)) return;
    setNetState(NET_DIALOG_RECEIVED);
    // What a successful sale credits is not settled: nothing changes here.
    if (HubScene* hub = getScene()) hub->returnFromDialog();
}

engine::CallFuncHandler SellAnimalConfirmLayer::onResolveCallFuncSelector(engine::Ref* target,
                                                                          const std::string& name) {
    // There is no base fallback here: a foreign target or an unknown name gets an empty handler.
    if (target != this) return {};
    if (name == "okPress") return [this](engine::Node* sender) { okPress(sender); };
    if (name == "cancelPress") return [this](engine::Node* sender) { cancelPress(sender); };
    return {};
}
