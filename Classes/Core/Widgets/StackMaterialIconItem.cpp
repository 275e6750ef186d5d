#include "Core/Widgets/StackMaterialIconItem.h"

#include "Core/LabelText.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

StackMaterialIconItem* StackMaterialIconItem::create() { return engine::createAndInit<StackMaterialIconItem>(); }

void StackMaterialIconItem::setupFaceIcon(const std::string& name) {
    widgets::showFrame(getChildByTag(kFaceTag), name + ".png");
}

void StackMaterialIconItem::setupWithListID(int listID) {
    if (listID < 0) {
        setupFaceIcon("EquipmentNull");
        return;
    }
    setupWithMaterialID(PlayerManager::getInstance()->getMaterialIDByListID(listID));
}

void StackMaterialIconItem::setupWithMaterialID(int materialID) {
    PlayerManager* player = PlayerManager::getInstance();
    setRare(player->getMaterialRareByMaterialID(materialID));
    setTypeID(player->getMaterialTypeIDByMaterialID(materialID));
    setMaterialID(materialID);
    widgets::showFrame(getChildByTag(kFrameTag), engine::formatText("Animal_frame_%d.png", getRare()));
    widgets::showFrame(getChildByTag(kBorderTag), engine::formatText("Animal_frame_border_%d.png", getRare()));
    setupFaceIcon(player->getMaterialNameByMaterialID(materialID));
    setStackDisplayNum(getStackNum());
    if (engine::Node* border = getChildByTag(kBorderTag))
        border->setVisible(!player->isMaterialHeartByMaterialID(materialID));
}

std::string StackMaterialIconItem::bigNumberText(int number) {
    if (number < 10000) return engine::formatText("%d", number);
    return engine::formatText("%dK", number / 1000);
}

void StackMaterialIconItem::setStackDisplayNum(int number) {
    LabelText::set(getChildByTag(kCountTag), engine::formatText("%d", number));
    widgets::runTimeline(this, "arrange_normal");
}

void StackMaterialIconItem::setStackBigNum(int number) {
    LabelText::set(getChildByTag(kCountTag), bigNumberText(number));
    widgets::runTimeline(this, "arrange_normal");
}

void StackMaterialIconItem::hideDisplayNum() { widgets::runTimeline(this, "arrange_hide_num"); }

void StackMaterialIconItem::setupCurrency(const char* faceName) {
    setupFaceIcon(faceName);
    if (engine::Node* border = getChildByTag(kBorderTag)) border->setVisible(false);
}

void StackMaterialIconItem::setupWithRiftCoin() { setupCurrency("riftCoin"); }
void StackMaterialIconItem::setupWithRaidCard() { setupCurrency("raidCard"); }
void StackMaterialIconItem::setupWithFeat() { setupCurrency("UI_main_feat"); }
void StackMaterialIconItem::setupWithDiamond() { setupCurrency("diamondCoin"); }
void StackMaterialIconItem::setupWithRageFruit() { setupCurrency("rageFruit"); }
