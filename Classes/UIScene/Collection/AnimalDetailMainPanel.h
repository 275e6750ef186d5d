#pragma once
// The always-shown part of the animal detail: name, icon, level, the four
// stats with their next-level gains, the level-up button and its feat cost,
// the tabs and previous/next. Every button goes to the dialog; the panel
// tells the dialog when a star or rare effect has played out.
//
// Ownership: the dialog owns the panel (its child 3). Main thread only.

#include <string>

#include "Core/Widgets/WidgetSupport.h"
#include "UIScene/Collection/AnimalDetailBasePanel.h"
#include "engine/base/Geometry.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class AnimalDetailIcon;
class VisibleSwitchSprite;

class AnimalDetailMainPanel : public AnimalDetailBasePanel,
                              public engine::LayoutSelectorResolver,
                              public engine::LayoutMemberVariableAssigner {
public:
    enum Child {
        kLevelEffect = 0,
        kLevel = 1,
        kFeatCost = 2,
        kRecover = 3,
        kAttack = 4,
        kDefend = 5,
        kHp = 6,
        kIcon = 8,
        kStarEffect = 9,
        kRareEffect = 10,
        kMaxMark = 12,
        kName = 15,
        kRecoverGain = 20,
        kAttackGain = 21,
        kDefendGain = 22,
        kHpGain = 23,
        kReformMark = 99,
        kButtons = 1001,
    };
    enum Button { kEvolveTab = 42, kSkillTab = 43, kEquipTab = 44, kPrevious = 45, kNext = 46 };
    static constexpr int kMaxLevel = 99;

    static AnimalDetailMainPanel* create();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;

    WIDGET_PROPERTY(float, _labelMoveY, LabelMoveY)
    WIDGET_PROPERTY(float, _labelMoveTime, LabelMoveTime)

public:
    void setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, int listIndex, int mode);
    void setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, const engine::VariantList& desc, int mode);
    int getLevelUpFeat() const { return _levelUpFeat; }
    void doAnimalUpgrade();
    void doAnimalUpStar();
    void doAnimalUpRare();
    void doAnimalEquipRune();
    int getAnimalID() const;
    int getAnimalRare() const;
    int getAnimalStar() const;
    int getLevel() const { return _level; }
    void refreshMenuItemState(int currentPanel);
    void update(float dt) override;

private:
    AnimalDetailIcon* icon() const;
    void readStats();
    void setNoramlArrange();
    void setAnimalNameByAnimalID(int animalID, int rare);
    void updateLabelOfAttack(int attack, int defend, int hp, int recover, int attackGain, int defendGain, int hpGain,
                             int recoverGain);
    void writeStatsWithGains();
    void showPreviousNext();
    void hideEffects();

    int _listIndex = -1;
    int _level = 0;
    int _hp = 0;
    int _defend = 0;
    int _attack = 0;
    int _recover = 0;
    int _levelUpFeat = 0;
    VisibleSwitchSprite* _starEffect = nullptr;
    VisibleSwitchSprite* _rareEffect = nullptr;
    bool _starEffectPending = false;
    bool _rareEffectPending = false;
    engine::Color3B _costColor{254, 253, 204};
    bool _editable = false;
};
