#pragma once
// The rage-skill row: paid in rage fruit, capped at 99 and below the
// animal's level; locked for an animal without a rage skill, which shows no
// description when held.
//
// Ownership as AnimalSkillBaseItem. Main thread only.

#include "UIScene/Collection/AnimalSkillBaseItem.h"

class AnimalRageSkillItem : public AnimalSkillBaseItem {
public:
    static AnimalRageSkillItem* create();

    void setupUI(int animalID, int rare, int level) override;
    void arrangeMaxLevel() override;
    int getSkillLevel(int listIndex) const override;
    int getSkillLevel(const engine::VariantList& desc) const override;
    int getCostableCount() const override;
    engine::VariantMap getSkillDesc() const override;
    engine::VariantList getSkillNumArray() const override;
    engine::VariantList getSkillLevelUpArray() const override;
    int getSkillMaxLevel() const override { return 99; }
    bool canDoUpgrade() const override;
    void upgradeSkillPress(engine::Ref* sender) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
};
