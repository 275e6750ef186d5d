#pragma once
// A menu item that steps through sub-items on each activation. The
// selected index flips before the callback runs, so the callback reads the
// new state. Only the current sub-item is a child; the toggle retains all.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/ui/MenuItem.h"

namespace engine {

class ToggleMenuItem : public MenuItem {
public:
    static ToggleMenuItem* create(MenuHandler callback, const std::vector<MenuItem*>& items);

    bool init() override;
    virtual bool initWithItems(MenuHandler callback, const std::vector<MenuItem*>& items);

    void addSubItem(MenuItem* item);
    const RefVector<MenuItem>& getSubItems() const { return _subItems; }

    // Out-of-range indices are ignored.
    void setSelectedIndex(unsigned index);
    unsigned getSelectedIndex() const { return _selectedIndex; }
    MenuItem* getSelectedItem() const { return _subItems.at(_selectedIndex); }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    ToggleMenuItem() = default;
    ~ToggleMenuItem() override;

private:
    RefVector<MenuItem> _subItems;
    unsigned _selectedIndex = 0;
};

}  // namespace engine
