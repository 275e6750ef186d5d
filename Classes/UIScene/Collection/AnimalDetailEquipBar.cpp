/*
 * Shows one equipment slot for an owned animal or for a plain description, both of which end in
 * setupWithRare. That step decides from the rare whether the slot is open and sets the lock state
 * that presses and holds are checked against. The equip index has to be set before either setup
 * call, since it selects the piece, the artwork and the lock note.
 */
#include "UIScene/Collection/AnimalDetailEquipBar.h"

#include "Core/Frame/UILayer.h"
#include "Core/LocalizedBitmapFontLabel.h"
#include "Core/SoundController.h"
#include "Core/Widgets/EquipItemButton.h"
#include "PlayerManager/PlayerManager.h"
#include "engine/base/Log.h"

AnimalDetailEquipBar* AnimalDetailEquipBar::create() {
    auto* bar = engine::createAndInit<AnimalDetailEquipBar>();
    // -1 means no piece, so a new bar reports no presses until it is set up.
    if (bar) bar->_equipmentID = -1;
    return bar;
}

void AnimalDetailEquipBar::setupWithAnimalListID(int listIndex) {
    PlayerManager* player = PlayerManager::getInstance();
    _listIndex = listIndex;
    _equipmentID = player->getAnimalEquipByListID(listIndex, _equipIndex);
    setupWithRare(player->getAnimalRareByListID(listIndex));
}

void AnimalDetailEquipBar::setupWithAnimalDesc(const engine::VariantList& desc) {
    _listIndex = -1;
    // Worn pieces start at element 4 of the description: equip index 2 reads element 6. A list too
    // short for that counts as an empty slot.
    const std::size_t slot = 4 + static_cast<std::size_t>(_equipIndex);
    _equipmentID = slot < desc.size() ? desc[slot].asInt() : -1;
    // Element 2 is the rare; without it 0 is used.
    setupWithRare(desc.size() > 2 ? desc[2].asInt() : 0);
}

void AnimalDetailEquipBar::setupWithRare(int rare) {
    widgets::showFrame(getChildByTag(kBorder), engine::formatText("AnimalDetail_equip_border_%d.png", _equipIndex));
    widgets::showFrame(getChildByTag(kSlotIcon), engine::formatText("AnimalDetail_equip_icon_%d.png", _equipIndex));
    // Hides all three notes first, as an earlier setup may have left one showing.
    for (int i = 0; i < 3; ++i)
        if (engine::Node* note = getChildByTag(kLockNote + i)) note->setVisible(false);
    // Indices count from 0: if the rare allows 2 pieces, slots 0 and 1 are open and slot 2 is
    // locked.
    if (_equipIndex < PlayerManager::getAnimalEquipCountByRare(rare)) {
        _isEquipLock = 0;
        widgets::runTimeline(this, "arrange_normal");
        if (auto* button = dynamic_cast<EquipItemButton*>(getChildByTag(kButton)))
            button->setupWithEquipID(_equipmentID);
        if (auto* name = dynamic_cast<LocalizedBitmapFontLabel*>(getChildByTag(kName)))
            name->setLocKey(_equipmentID < 0
                                ? std::string("EQUIPMENT_EMPTY")
                                : PlayerManager::getInstance()->getEquipmentNameDescByEquipID(_equipmentID));
        // The slot's own icon is a placeholder and gives way to the piece.
        if (engine::Node* icon = getChildByTag(kSlotIcon)) icon->setVisible(_equipmentID < 0);
        return;
    }
    _isEquipLock = 1;
    widgets::runTimeline(this, "arrange_lock");
    if (engine::Node* note = getChildByTag(kLockNote + _equipIndex)) note->setVisible(true);
}

bool AnimalDetailEquipBar::itemPress() {
    // The slot test runs first, so a locked or empty slot never reaches the base class's press
    // handling.
    if (!reports() || !IconTouchItem::itemPress()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    getPressDelegate()->itemPressed(this);
    return true;
}

bool AnimalDetailEquipBar::itemHold() {
    if (!reports() || !IconTouchItem::itemHold()) return false;
    SoundController::getInstance()->playUIButtonOKSound();
    getHoldDelegate()->itemHold(this);
    return true;
}
