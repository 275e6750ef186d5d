/*
 * Moves a disabled mark between the sort items of the menu: the item whose tag equals
 * _selectedIndex cannot be pressed, and choosing another swaps the two. setupWithScene with a sort
 * type marks the starting item and clears the delegate, so the delegate has to be set after that
 * call or the choice reaches nobody.
 */
#include "UIScene/Collection/WareHouseOrderSelectLayer.h"

#include "engine/ui/MenuItem.h"

WareHouseOrderSelectLayer* WareHouseOrderSelectLayer::create() {
    return engine::createAndInit<WareHouseOrderSelectLayer>();
}

void WareHouseOrderSelectLayer::setupWithScene(HubScene* scene, int sortType) {
    AlertDialog::setupWithScene(scene);
    _selectedIndex = sortType;
    _orderDelegate = nullptr;
    enableItem(sortType, false);
}

void WareHouseOrderSelectLayer::enableItem(int tag, bool enabled) {
    engine::Node* menu = getChildByTag(kMenuTag);
    if (auto* item = menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr)
        item->setEnabled(enabled);
}

void WareHouseOrderSelectLayer::itemPress(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item) return;
    const int tag = item->getTag();
    if (tag == _selectedIndex) return;
    if (auto* menuItem = dynamic_cast<engine::MenuItem*>(item)) menuItem->setEnabled(false);
    enableItem(_selectedIndex, true);
    _selectedIndex = tag;
    // Closing may release this dialog: take the delegate first.
    UILayer* delegate = _orderDelegate;
    // Cleared before the call, so if orderSelected leads back into itemPress, the nested press
    // finds null and does not report a second time.
    _orderDelegate = nullptr;
    if (delegate) delegate->orderSelected(tag);
    AlertDialog::okPress(sender);
}

engine::MenuHandler WareHouseOrderSelectLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "itemPress:") return [this](engine::Ref* sender) { itemPress(sender); };
    return AlertDialog::onResolveMenuItemSelector(target, name);
}
