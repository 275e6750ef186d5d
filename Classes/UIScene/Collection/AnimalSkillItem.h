#pragma once
// A skill row of slot 0..3: paid in gold (and one skill point, tested by the
// dialog), capped at {99, 49, 49, 19} and held back by the animal's level in
// steps of {1, 2, 2, 5}. Children beyond the base's: 0 slot border, 10..13
// lock hints, 20 maximum-level mark.
//
// Ownership as AnimalSkillBaseItem. Main thread only.

#include "UIScene/Collection/AnimalSkillBaseItem.h"

class AnimalSkillItem : public AnimalSkillBaseItem {
public:
    static constexpr int kBorderTag = 0;
    static constexpr int kLockHintTag = 10;
    static constexpr int kMaxMarkTag = 20;

    static AnimalSkillItem* create();

    void setupWithAnimalListID(AnimalDetailLayer* dialog, int mode, int slot, int listIndex);
    void setupWithAnimalDesc(AnimalDetailLayer* dialog, int mode, int slot, const engine::VariantList& desc);
    using AnimalSkillBaseItem::setupWithAnimalDesc;
    using AnimalSkillBaseItem::setupWithAnimalListID;
    void setupUI(int animalID, int rare, int level) override;

    void arrangeMaxLevel() override;
    int getSkillLevel(int listIndex) const override;
    int getSkillLevel(const engine::VariantList& desc) const override;
    int getCostableCount() const override;
    engine::VariantMap getSkillDesc() const override;
    engine::VariantList getSkillNumArray() const override;
    engine::VariantList getSkillLevelUpArray() const override;
    int getSkillMaxLevel() const override;
    bool canDoUpgrade() const override;
    void upgradeSkillPress(engine::Ref* sender) override;

    // The rule itself, in 0-based levels.
    static bool canUpgradeAt(int slot, int animalLevel, int skillLevel);
    static int maxLevelOf(int slot);

    int getSlot() const { return _slot; }

private:
    int _slot = -1;
};
