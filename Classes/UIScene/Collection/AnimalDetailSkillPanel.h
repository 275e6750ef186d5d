#pragma once
// The skill pad's content: four skill rows (children 0..3), the leader row
// (5), the rage row (6), the skill points (4) and rage fruit (7), and the
// buy-skill-points button (child 10 of 1001). In edit mode it keeps the
// points and their timer current every frame.
//
// Ownership: the pad's scroll view owns the panel. Main thread only.

#include <string>

#include "UIScene/Collection/AnimalDetailBasePanel.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

class AnimalRageSkillItem;
class AnimalSkillBaseItem;
class AnimalSkillItem;
class ContentScrollView;
namespace engine {
class MenuItem;
}

class AnimalDetailSkillPanel : public AnimalDetailBasePanel, public engine::LayoutSelectorResolver {
public:
    enum Child { kLeaderRow = 5, kRageRow = 6, kSkillPoints = 4, kRageFruit = 7, kButtons = 1001, kBuyPoints = 10 };

    static AnimalDetailSkillPanel* create();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    void setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, int listIndex, int mode, ContentScrollView* view);
    void setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, const engine::VariantList& desc,
                                    ContentScrollView* view);
    // Rows 0..3; null for any other slot.
    AnimalSkillBaseItem* getSkillItem(int slot) const;
    AnimalRageSkillItem* getRageItem() const { return _rageItem; }
    void update(float dt) override;

    // "%d (%02d:%02d)" below the maximum, "%d" at it.
    static std::string skillPointText(int points, int maxPoints, int secondsToNext);

private:
    void setupWithType(int mode, ContentScrollView* view);

    AnimalSkillItem* _skillItems[4] = {};
    AnimalRageSkillItem* _rageItem = nullptr;
    engine::MenuItem* _buyButton = nullptr;
    int _listIndex = -1;
    engine::VariantList _desc;
};
