#include "engine/ui/ToggleMenuItem.h"

#include <cstdint>

namespace engine {

namespace {
constexpr int kCurrentItemTag = 0x7ffe;
}

ToggleMenuItem* ToggleMenuItem::create(MenuHandler callback, const std::vector<MenuItem*>& items) {
    auto* toggle = new ToggleMenuItem();
    if (toggle->initWithItems(std::move(callback), items)) {
        toggle->autorelease();
        return toggle;
    }
    delete toggle;
    return nullptr;
}

ToggleMenuItem::~ToggleMenuItem() = default;

bool ToggleMenuItem::init() { return initWithItems({}, {}); }

bool ToggleMenuItem::initWithItems(MenuHandler callback, const std::vector<MenuItem*>& items) {
    if (!MenuItem::initWithCallback(std::move(callback))) return false;
    _subItems.clear();
    for (MenuItem* item : items) _subItems.pushBack(item);
    _selectedIndex = UINT32_MAX;
    setSelectedIndex(0);
    return true;
}

void ToggleMenuItem::addSubItem(MenuItem* item) {
    _subItems.pushBack(item);
    if (_subItems.size() == 1) {
        _selectedIndex = UINT32_MAX;
        setSelectedIndex(0);
    }
}

void ToggleMenuItem::setSelectedIndex(unsigned index) {
    if (index == _selectedIndex || index >= _subItems.size()) return;
    _selectedIndex = index;
    if (Node* current = getChildByTag(kCurrentItemTag)) removeChild(current, false);
    MenuItem* item = _subItems.at(index);
    addChild(item, 0, kCurrentItemTag);
    Size size = item->getContentSize();
    setContentSize(size);
    item->setPosition(Vec2(size.width / 2, size.height / 2));
}

void ToggleMenuItem::activate() {
    if (!_enabled) return;
    // The new state is in place before the callback reads it.
    if (!_subItems.empty()) setSelectedIndex((_selectedIndex + 1) % static_cast<unsigned>(_subItems.size()));
    MenuItem::activate();
}

void ToggleMenuItem::selected() {
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem()) item->selected();
}

void ToggleMenuItem::unselected() {
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem()) item->unselected();
}

void ToggleMenuItem::setEnabled(bool enabled) {
    if (_enabled == enabled) return;
    MenuItem::setEnabled(enabled);
    for (MenuItem* item : _subItems) item->setEnabled(enabled);
}

}  // namespace engine
