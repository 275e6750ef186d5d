#pragma once
// Sub panel 2 of the detail dialog: three equipment bars (children 0..2)
// and their equip buttons (children 0..2 of 1001), shown for open slots.
//
// Ownership: the dialog owns the panel. Main thread only.

#include <string>

#include "UIScene/Collection/AnimalDetailBasePanel.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

class AnimalDetailEquipBar;

class AnimalDetailEquipPanel : public AnimalDetailBasePanel, public engine::LayoutSelectorResolver {
public:
    static constexpr int kButtons = 1001;

    static AnimalDetailEquipPanel* create();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    void setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, int listIndex, int mode);
    void setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, const engine::VariantList& desc);
    void setupWithType(int mode);
    AnimalDetailEquipBar* getEquipBar(int i) const { return i >= 0 && i < 3 ? _bars[i] : nullptr; }

private:
    AnimalDetailEquipBar* _bars[3] = {};
    engine::Node* _equipButtons[3] = {};
    int _listIndex = -1;
    engine::VariantList _desc;
};
