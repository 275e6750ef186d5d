/*
 * Fills an equipment icon from the player's data. A list index is first turned into an equipment
 * id, and the id then supplies the stored numbers, the face and both rarity pictures.
 */
#include "Core/Widgets/EquipIconItem.h"

#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

EquipIconItem* EquipIconItem::create() { return engine::createAndInit<EquipIconItem>(); }

void EquipIconItem::setupFaceIcon(const std::string& name) {
    widgets::showFrame(getChildByTag(kFaceTag), name + ".png");
}

void EquipIconItem::setupWithListID(int listID) {
    if (listID < 0) {
        setupFaceIcon("EquipmentNull");
        return;
    }
    setupWithEquipID(PlayerManager::getInstance()->getEquipmentIDByListID(listID));
}

void EquipIconItem::setupWithEquipID(int equipID) {
    if (equipID < 0) {
        setOrderID(-1);
        setRare(-1);
        setAttack(-1);
        setDefend(-1);
        // Ids below -2 reset the numbers but keep the old face. No negative id touches the frame
        // or border, so a reused icon keeps those of its last piece.
        if (equipID == -1)
            setupFaceIcon("EquipmentEmpty");
        else if (equipID == -2)
            setupFaceIcon("EquipmentNull");
        return;
    }
    PlayerManager* player = PlayerManager::getInstance();
    setOrderID(player->getEquipmentOrderIDByEquipID(equipID));
    setAttack(player->getEquipmentAtkPointByEquipID(equipID));
    setDefend(player->getEquipmentDefPointByEquipID(equipID));
    // The rarity must be stored before the two frame names are formatted from it: 3 gives
    // "Animal_frame_3.png".
    setRare(player->getEquipmentRareByEquipID(equipID));
    widgets::showFrame(getChildByTag(kFrameTag), engine::formatText("Animal_frame_%d.png", getRare()));
    setupFaceIcon(player->getEquipmentNameByEquipID(equipID));
    widgets::showFrame(getChildByTag(kBorderTag), engine::formatText("Animal_frame_border_%d.png", getRare()));
}
