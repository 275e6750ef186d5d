#pragma once
// What the click guides press on screens this module cannot name in code.
// A screen class derives from the interface of the guides that press it (as
// it derives from its set-up interface for the hub's openers); a guide finds
// it under its tag by that interface. The operation names are the screens'
// own. Main thread only.

namespace engine {
class Node;
class Ref;
}  // namespace engine
class IconTouchItem;

// AnimalDetailLayer, the animal detail dialog.
class AnimalDetailGuideTarget {
public:
    virtual ~AnimalDetailGuideTarget() = default;
    virtual void upgradePress() = 0;
    virtual void rareUpgradePress() = 0;
    // True when the upgrade was made.
    virtual bool skillUpgradePress(int slot) = 0;
    virtual void starUpgradePress() = 0;
    virtual void evolvePanelPress() = 0;
    virtual void equipPanelPress() = 0;
    // The evolve panel's material icon of that slot
    // (getEvolvePanel()->getMaterialIcon(slot)), or null.
    virtual IconTouchItem* getEvolvePanelMaterialIcon(int slot) = 0;
};

// MaterialDetailDialog: putting the material into the slot.
class MaterialDetailGuideTarget {
public:
    virtual ~MaterialDetailGuideTarget() = default;
    virtual void equipPress(engine::Ref* sender) = 0;
};

// MagicLayer, the summon hub page.
class MagicLayerGuideTarget {
public:
    virtual ~MagicLayerGuideTarget() = default;
    virtual void summonPress(engine::Node* sender) = 0;
};

// SummonLayerBase, the summon pages: the free draw.
class SummonPageGuideTarget {
public:
    virtual ~SummonPageGuideTarget() = default;
    virtual void summonFreePress(engine::Ref* sender) = 0;
};

// SummonResultLayer: leaving the results.
class SummonResultGuideTarget {
public:
    virtual ~SummonResultGuideTarget() = default;
    virtual void okPress(engine::Ref* sender) = 0;
};

// AchievementLayer: the claim of an achievement.
class AchievementGuideTarget {
public:
    virtual ~AchievementGuideTarget() = default;
    virtual void getPress(int id) = 0;
};

// DailyQuestLayer: the claim of a quest, and over to the achievements.
class DailyQuestGuideTarget {
public:
    virtual ~DailyQuestGuideTarget() = default;
    virtual void getPress(int questID) = 0;
    virtual void achievementPress(engine::Ref* sender) = 0;
};

// TotalBonusLayer, the login-bonus calendar: the claim.
class TotalBonusGuideTarget {
public:
    virtual ~TotalBonusGuideTarget() = default;
    virtual void claimPress(engine::Ref* sender) = 0;
};

// OptionLayer, the options pages: the account tab.
class OptionGuideTarget {
public:
    virtual ~OptionGuideTarget() = default;
    virtual void accountPress(engine::Ref* sender) = 0;
};
