#pragma once
// The common part of the skill and rage rows: icon, name, level, the upgrade
// cost and button, the gains that rise one after another after an upgrade,
// and the maximum-level arrangement. Each kind supplies its rules (levels,
// what pays, the tables).
// Children: 1 icon, 2 name, 3 level, 4 cost, 5 and 6 cost decorations, 9
// button holder (its child 0 the upgrade button), 30 "play_effect" node.
//
// Ownership: the skill panel owns the row; the dialog (not owned) outlives
// it and owns the slide labels. Main thread only.

#include <string>

#include "UIScene/Collection/AnimalSkillTouchItem.h"
#include "engine/base/Geometry.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class AnimalDetailLayer;
namespace engine {
class MenuItem;
}

class AnimalSkillBaseItem : public AnimalSkillTouchItem,
                            public engine::LayoutSelectorResolver,
                            public engine::LayoutMemberVariableAssigner {
public:
    enum Child {
        kIcon = 1,
        kName = 2,
        kLevel = 3,
        kCost = 4,
        kCostDecorA = 5,
        kCostDecorB = 6,
        kButtonHolder = 9,
        kEffect = 30,
    };
    static constexpr int kSlideLabelZ = 1001;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;

    virtual void setupWithAnimalListID(AnimalDetailLayer* dialog, int mode, int listIndex);
    virtual void setupWithAnimalDesc(AnimalDetailLayer* dialog, int mode, const engine::VariantList& desc);
    virtual void setupUI(int animalID, int rare, int level);

    virtual void arrangeMaxLevel() = 0;
    virtual int getSkillLevel(int listIndex) const = 0;
    virtual int getSkillLevel(const engine::VariantList& desc) const = 0;
    virtual int getCostableCount() const = 0;
    virtual engine::VariantMap getSkillDesc() const = 0;
    virtual engine::VariantList getSkillNumArray() const = 0;
    virtual engine::VariantList getSkillLevelUpArray() const = 0;
    virtual int getSkillMaxLevel() const = 0;
    virtual bool canDoUpgrade() const = 0;
    virtual void upgradeSkillPress(engine::Ref* sender) = 0;

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    std::string getSkillDescOf(int line) const override;
    void update(float dt) override;

    // After a local upgrade (with gains) and at set-up (without).
    void updateSkillAttributes(int level, bool showGains);

    int getCost() const { return _cost; }
    int getLevel() const { return _level; }
    int getAnimalID() const { return _animalID; }
    int getMode() const { return _mode; }
    const engine::VariantList& getSlideTexts() const { return _slideTexts; }
    engine::MenuItem* getUpgradeButton() const;

protected:
    // The skill's row in the skill-number table, for its texts.
    int skillRow() const;
    bool touchOnUpgradeButton(engine::Touch* touch) const;
    void startSlideLabel(const std::string& text);

    int _listIndex = -1;
    int _animalID = -1;
    int _level = 0;
    bool _slidePending = false;
    float _slideTimer = 0.0f;
    int _mode = -1;
    int _cost = 0;
    engine::Color3B _normalCostColor{255, 255, 255};
    engine::VariantList _slideTexts;
    AnimalDetailLayer* _dialog = nullptr;
    int _labelMoveY = 0;
    float _labelMoveTime = 0.0f;
    float _timeToNextLabel = 0.0f;
    int _labelColorR = 255;
    int _labelColorG = 255;
    int _labelColorB = 255;
    float _labelPosX = 0.0f;
    float _labelPosY = 0.0f;
};
