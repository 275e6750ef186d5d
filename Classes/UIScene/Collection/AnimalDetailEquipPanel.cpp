/*
 * Connects three equipment bars and their equip buttons to the detail dialog. An animal comes
 * either as a list index or as a description, and storing one resets the other, so setupWithType
 * can tell which to use. Bars report touches straight to the dialog, while equip buttons go
 * through the menu handler here.
 */
#include "UIScene/Collection/AnimalDetailEquipPanel.h"

#include "Core/Widgets/WidgetSupport.h"
#include "UIScene/Collection/AnimalDetailEquipBar.h"
#include "UIScene/Collection/AnimalDetailLayer.h"

AnimalDetailEquipPanel* AnimalDetailEquipPanel::create() { return engine::createAndInit<AnimalDetailEquipPanel>(); }

engine::MenuHandler AnimalDetailEquipPanel::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target != this || name != "equipEquipmentPress:") return {};
    return [this](engine::Ref* sender) {
        auto* button = dynamic_cast<engine::Node*>(sender);
        if (!button || !_parentLayer) return;
        // Button and bar are paired by tag; the dialog is given the bar's equip index.
        for (AnimalDetailEquipBar* bar : _bars)
            if (bar && bar->getTag() == button->getTag()) {
                _parentLayer->equipPress(bar->getEquipIndex());
                return;
            }
    };
}

void AnimalDetailEquipPanel::setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, int listIndex, int mode) {
    setupWithLayer(dialog);
    _listIndex = listIndex;
    // Drops the description of an earlier animal, which would otherwise outlive the switch to a
    // list index.
    _desc.clear();
    setupWithType(mode);
}

void AnimalDetailEquipPanel::setupWithAnimalDetailLayer(AnimalDetailLayer* dialog, const engine::VariantList& desc) {
    setupWithLayer(dialog);
    _listIndex = -1;
    _desc = desc;
    // Mode 0 selects the display arrangement, since a described animal is not addressed by list
    // index.
    setupWithType(0);
}

void AnimalDetailEquipPanel::setupWithType(int mode) {
    engine::Node* buttons = getChildByTag(kButtons);
    for (int i = 0; i < 3; ++i) {
        _bars[i] = dynamic_cast<AnimalDetailEquipBar*>(getChildByTag(i));
        _equipButtons[i] = buttons ? buttons->getChildByTag(i) : nullptr;
        AnimalDetailEquipBar* bar = _bars[i];
        if (!bar) continue;
        // Must precede the bar's setup, which uses the index to find the piece and to decide on
        // the lock.
        bar->setEquipIndex(i);
        if (_listIndex >= 0)
            bar->setupWithAnimalListID(_listIndex);
        else if (!_desc.empty())
            bar->setupWithAnimalDesc(_desc);
        // Read after the bar's setup, which is what refreshes the lock state.
        if (_equipButtons[i]) _equipButtons[i]->setVisible(bar->getIsEquipLock() == 0);
        bar->setPressDelegate(_parentLayer);
        bar->setHoldDelegate(_parentLayer);
    }
    widgets::runTimeline(this, mode == 1 ? "arrange_normal" : "arrange_display");
}
