/*
 * Supplies the rage rules that the base row calls back for: level, balance, texts and cost table,
 * all read from the player data or a plist. The base drives set-up and the per-frame refresh,
 * while the upgrade itself goes through the dialog.
 */
#include "UIScene/Collection/AnimalRageSkillItem.h"

#include "Core/DataManager.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/AnimalDetailLayer.h"

AnimalRageSkillItem* AnimalRageSkillItem::create() { return engine::createAndInit<AnimalRageSkillItem>(); }

void AnimalRageSkillItem::setupUI(int animalID, int rare, int level) {
    // The base comes first because it stores the animal id and level and fills the name, icon and
    // description keys.
    AnimalSkillBaseItem::setupUI(animalID, rare, level);
    const bool enabled = PlayerManager::getInstance()->isAnimalRageSkillEnable(animalID);
    setIsSkillLock(!enabled);
    // The lock wins over the mode: a locked row shows "arrange_lock" even in mode 0.
    widgets::runTimeline(this, !enabled ? "arrange_lock" : (_mode == 0 ? "arrange_display" : "arrange_normal"));
    updateSkillAttributes(level, false);
}

void AnimalRageSkillItem::arrangeMaxLevel() { widgets::runTimeline(this, "arrange_max"); }

int AnimalRageSkillItem::getSkillLevel(int listIndex) const {
    return PlayerManager::getInstance()->getAnimalRageSkillLevelByListID(listIndex);
}

int AnimalRageSkillItem::getSkillLevel(const engine::VariantList& desc) const {
    // The rage level is entry 11 of the description, so a list of fewer than 12 entries gives
    // level 0.
    return desc.size() > 11 ? desc[11].asInt() : 0;
}

int AnimalRageSkillItem::getCostableCount() const { return PlayerManager::getInstance()->rageFruitCount; }

engine::VariantMap AnimalRageSkillItem::getSkillDesc() const {
    return PlayerManager::getInstance()->getAnimalRageSkillDescByAnimalID(_animalID);
}

engine::VariantList AnimalRageSkillItem::getSkillNumArray() const {
    return PlayerManager::getInstance()->getAnimalRageSkillNumArrayByAnimalID(_animalID);
}

engine::VariantList AnimalRageSkillItem::getSkillLevelUpArray() const {
    return DataManager::getInstance()->getArrayByFileName("RageSkillLvlUpList.plist");
}

bool AnimalRageSkillItem::canDoUpgrade() const {
    // Both levels are compared as stored. With the animal at 10, a skill at 9 may rise to 10 but
    // no further, and a cost of 30 needs at least 30 fruit.
    return _dialog && _level < _dialog->getAnimalLevel() && PlayerManager::getInstance()->rageFruitCount >= _cost;
}

void AnimalRageSkillItem::upgradeSkillPress(engine::Ref*) {
    // The effect plays only when the dialog reports success. The level and cost shown are not
    // touched here; they change through updateSkillAttributes.
    if (_dialog && _dialog->rageSkillUpgradePress()) widgets::runTimeline(getChildByTag(kEffect), "play_effect");
}

bool AnimalRageSkillItem::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!PlayerManager::getInstance()->isAnimalRageSkillEnable(_animalID)) return false;
    return AnimalSkillBaseItem::onTouchBegan(touch, event);
}
