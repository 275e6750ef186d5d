/*
 * Supplies the rules of a gold-paid skill row, with nearly every lookup keyed by its slot. The
 * slot must therefore be stored before the base set-up runs, since that calls back for the level,
 * description and cost table. setupUI then compares the slot with the number of skills the rare
 * allows, to choose an open or a locked arrangement.
 */
#include "UIScene/Collection/AnimalSkillItem.h"

#include "Core/DataManager.h"
#include "Core/Widgets/WidgetSupport.h"
#include "PlayerManager/PlayerManager.h"
#include "UIScene/Collection/AnimalDetailLayer.h"
#include "engine/base/Log.h"
#include "engine/ui/MenuItem.h"

namespace {

// Stored levels, so the caps are shown as 100, 50, 50 and 20. Multiplied by the steps below, each
// shown cap comes to 100, the shown animal level at which a slot can reach it.
constexpr int kMaxLevels[] = {99, 49, 49, 19};
constexpr int kSteps[] = {1, 2, 2, 5};

bool validSlot(int slot) { return slot >= 0 && slot < 4; }

}  // namespace

AnimalSkillItem* AnimalSkillItem::create() { return engine::createAndInit<AnimalSkillItem>(); }

void AnimalSkillItem::setupWithAnimalListID(AnimalDetailLayer* dialog, int mode, int slot, int listIndex) {
    // Set first because the base call fetches the level by slot. The inherited overloads without a
    // slot keep the one already stored.
    _slot = slot;
    AnimalSkillBaseItem::setupWithAnimalListID(dialog, mode, listIndex);
}

void AnimalSkillItem::setupWithAnimalDesc(AnimalDetailLayer* dialog, int mode, int slot,
                                          const engine::VariantList& desc) {
    _slot = slot;
    AnimalSkillBaseItem::setupWithAnimalDesc(dialog, mode, desc);
}

void AnimalSkillItem::setupUI(int animalID, int rare, int level) {
    AnimalSkillBaseItem::setupUI(animalID, rare, level);
    widgets::showFrame(getChildByTag(kBorderTag), engine::formatText("AnimalDetail_skill_icon_border_%d.png", _slot));
    const bool edit = _mode == 1;
    // With two skills allowed, slots 0 and 1 are open and slots 2 and 3 locked.
    if (_slot < PlayerManager::getAnimalSkillCountByRare(rare)) {
        const bool passive = _slot == 0 || _slot == 2;
        const char* kind = passive ? "_passive" : "_active";
        widgets::runTimeline(this, std::string(edit ? "arrange_normal" : "arrange_display") + kind);
        setIsSkillLock(false);
        // Only an open row gets its level and cost written; a locked one returns from the code
        // below without them.
        updateSkillAttributes(level, false);
        return;
    }
    widgets::runTimeline(this, edit ? "arrange_normal_lock" : "arrange_display_lock");
    // Each slot has its own hint, tag 12 for slot 2 for example, and it is visible only in mode 1.
    if (engine::Node* hint = getChildByTag(kLockHintTag + _slot)) hint->setVisible(edit);
    setIsSkillLock(true);
}

// Only visibility is set, so the repeated calls from update() change nothing further. Once hidden,
// the button is also passed over by the base's enabling and touch tests.
void AnimalSkillItem::arrangeMaxLevel() {
    for (int tag : {kCost, kCostDecorA, kCostDecorB, kLevel})
        if (engine::Node* node = getChildByTag(tag)) node->setVisible(false);
    if (engine::MenuItem* button = getUpgradeButton()) button->setVisible(false);
    if (engine::Node* mark = getChildByTag(kMaxMarkTag)) mark->setVisible(true);
}

int AnimalSkillItem::getSkillLevel(int listIndex) const {
    return PlayerManager::getInstance()->getAnimalSkillLevelByListID(listIndex, _slot);
}

int AnimalSkillItem::getSkillLevel(const engine::VariantList& desc) const {
    const std::size_t at = 7 + static_cast<std::size_t>(_slot);
    // Slots 0..3 read entries 7..10. The slot is checked before the index is used, so the wrapped
    // value that -1 would produce is never read.
    return validSlot(_slot) && at < desc.size() ? desc[at].asInt() : 0;
}

int AnimalSkillItem::getCostableCount() const { return PlayerManager::getInstance()->getPlayerGold(); }

engine::VariantMap AnimalSkillItem::getSkillDesc() const {
    return PlayerManager::getInstance()->getAnimalSkillDescByAnimalID(_animalID, _slot);
}

engine::VariantList AnimalSkillItem::getSkillNumArray() const {
    return PlayerManager::getInstance()->getAnimalSkillNumArrayByAnimalID(_animalID, _slot);
}

engine::VariantList AnimalSkillItem::getSkillLevelUpArray() const {
    // An empty table makes updateSkillAttributes keep the cost it has.
    if (!validSlot(_slot)) return {};
    return DataManager::getInstance()->getArrayByFileName(engine::formatText("SkillLvlUpList_%d.plist", _slot));
}

int AnimalSkillItem::maxLevelOf(int slot) { return validSlot(slot) ? kMaxLevels[slot] : 0; }

int AnimalSkillItem::getSkillMaxLevel() const { return maxLevelOf(_slot); }

bool AnimalSkillItem::canUpgradeAt(int slot, int animalLevel, int skillLevel) {
    if (!validSlot(slot)) return false;
    const int step = kSteps[slot];
    const int shown = animalLevel + 1;
    // The second test decides: the next shown skill level times the step must not exceed the shown
    // animal level. In slot 3, going from shown 1 to 2 needs 5 * 2 = 10, so a stored animal level
    // of 9 passes and 8 does not. Gold and the slot's cap play no part here.
    return step * (skillLevel + 1) < shown && step * (skillLevel + 2) <= shown;
}

bool AnimalSkillItem::canDoUpgrade() const { return _dialog && canUpgradeAt(_slot, _dialog->getAnimalLevel(), _level); }

void AnimalSkillItem::upgradeSkillPress(engine::Ref*) {
    // The dialog carries out the upgrade, and the effect plays only if it returns true.
    if (_dialog && _dialog->skillUpgradePress(_slot)) widgets::runTimeline(getChildByTag(kEffect), "play_effect");
}
