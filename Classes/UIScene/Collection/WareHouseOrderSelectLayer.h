#pragma once
// The sort-order picker shared by the inventory, the team builders and the
// friend lists. Menu 1001 holds one item per sort code (the item's tag),
// bound to "itemPress:"; the current code's item is disabled. Choosing
// another code tells the order delegate once (orderSelected) and closes;
// choosing the current one does nothing.
//
// Ownership: the hub owns the dialog (tag 101); the delegate is the page
// below it and is not retained. Main thread only.

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

class WareHouseOrderSelectLayer : public AlertDialog, public OrderSelectSetup {
public:
    static constexpr int kMenuTag = 1001;

    static WareHouseOrderSelectLayer* create();

    void setupWithScene(HubScene* scene) override { AlertDialog::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int sortType) override;

    virtual int getSelectedIndex() const { return _selectedIndex; }
    virtual void setSelectedIndex(int index) { _selectedIndex = index; }
    virtual UILayer* getOrderDelegate() const { return _orderDelegate; }
    void setOrderDelegate(UILayer* page) override { _orderDelegate = page; }

    void itemPress(engine::Ref* item);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    void enableItem(int tag, bool enabled);

    int _selectedIndex = 6;
    UILayer* _orderDelegate = nullptr;
};
