/*
 * Lays cells out in a grid inside a scrolling container. The layout properties must be in place
 * first; initContainer(count) then replaces the container, derives the last row and sizes it, and
 * arrangeItemOrder or arrangeItem gives a cell its position. Positions count up from the
 * container's bottom edge and so depend on the last row: when a new cell count changes the number
 * of rows, size again and then place all the cells again. The icon getters reach through a cell to
 * the icon it cached.
 */
#include "Core/Widgets/WareHouseScroll.h"

#include <algorithm>
#include <cmath>

#include "Core/Widgets/AnimalIconItem.h"
#include "Core/Widgets/EquipIconItem.h"
#include "Core/Widgets/StackMaterialIconItem.h"
#include "Core/Widgets/WareHouseItemAnimal.h"
#include "Core/Widgets/WareHouseItemEquip.h"
#include "Core/Widgets/WareHouseItemMaterial.h"
#include "engine/base/Log.h"

WareHouseScroll* WareHouseScroll::create() { return engine::createAndInit<WareHouseScroll>(); }

int WareHouseScroll::itemsPerRow() const {
    ENGINE_ASSERT(getRowItemCount() > 0);
    return std::max(1, getRowItemCount());
}

int WareHouseScroll::lastRowForCount(uint64_t count, int perRow) {
    if (perRow < 1) perRow = 1;
    // 10 cells at 4 per row: 10 / 4 = 2.5, rounded up to 3, less 1 gives row 2. 8 cells give row
    // 1, none gives -1.
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perRow))) - 1;
}

void WareHouseScroll::initContainer() { replaceContainer(); }

void WareHouseScroll::initContainer(int count) {
    initContainer();
    setupContainerByCount(count < 0 ? 0u : static_cast<uint64_t>(count));
}

void WareHouseScroll::clearContainer() { ContentScrollView::clearContainer(); }

void WareHouseScroll::setupContainerByCount(uint64_t count) {
    const int perRow = itemsPerRow();
    _lastRow = lastRowForCount(count, perRow);
    // LeftWidth counts once for each side and RightWidth is the step between columns: 50 and 100
    // with 4 columns make 100 + 300 = 400. In height, UpHeight 60, DownHeight 120 and last row 2
    // make 240 + 120 = 360.
    const float gridWidth = static_cast<float>(2 * getLeftWidth() + getRightWidth() * (perRow - 1));
    // An empty grid (last row -1) would come out shorter than nothing.
    const float gridHeight = std::max(0.0f, static_cast<float>(_lastRow * getDownHeight() + 2 * getUpHeight()));
    resizeForGrid(gridWidth, gridHeight);
}

void WareHouseScroll::resizeForGrid(float gridWidth, float gridHeight) {
    // Dropping the fraction (320.7 becomes 320) keeps the container from exceeding the view across
    // the scroll direction.
    const float viewWidth = static_cast<float>(static_cast<int>(getViewSize().width));
    const float viewHeight = static_cast<float>(static_cast<int>(getViewSize().height));
    engine::Size size;
    switch (getDirection()) {
        case Direction::BOTH:
            size = engine::Size(gridWidth, gridHeight);
            break;
        case Direction::VERTICAL:
            size = engine::Size(viewWidth, gridHeight);
            break;
        case Direction::HORIZONTAL:
            size = engine::Size(gridWidth, viewHeight);
            break;
        default:
            size = engine::Size(viewWidth, viewHeight);
            break;
    }
    resizeContainer(size);
}

void WareHouseScroll::arrangeItemOrder(int index, int tag) { arrangeItem(getItemByTag(tag), index); }

void WareHouseScroll::arrangeItem(engine::Node* item, int index) {
    if (!item || index < 0) return;
    const int perRow = itemsPerRow();
    const int column = index % perRow;
    const int row = index / perRow;
    // In that 400 by 360 grid, index 5 is column 1, row 1, at x 50 + 100 = 150 and y 60 + (2 - 1)
    // * 120 = 180; index 0 sits at 50, 300.
    item->setPosition(static_cast<float>(getLeftWidth() + getRightWidth() * column),
                      static_cast<float>(getUpHeight() + (_lastRow - row) * getDownHeight()));
}

bool WareHouseScroll::onAssignMemberVariable(engine::Ref*, const std::string&, engine::Node*) { return false; }

bool WareHouseScroll::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                             const engine::Variant& value) {
    if (target != this) return false;
    if (name == "leftWidth")
        setLeftWidth(value.asInt());
    else if (name == "upHeight")
        setUpHeight(value.asInt());
    else if (name == "downHeight")
        setDownHeight(value.asInt());
    else if (name == "rightWidth")
        setRightWidth(value.asInt());
    else if (name == "rowItemCount")
        setRowItemCount(value.asInt());
    else
        return false;
    return true;
}

AnimalIconItem* WareHouseScroll::getAnimalIcon(int tag) const { return animalIconOf(getItemByTag(tag)); }

EquipIconItem* WareHouseScroll::getEquipIcon(int tag) const { return equipIconOf(getItemByTag(tag)); }

StackMaterialIconItem* WareHouseScroll::getMaterialIcon(int tag) const { return materialIconOf(getItemByTag(tag)); }

// Also null for a cell of the right kind that has not been set up yet, since its setup is what
// caches the icon.
AnimalIconItem* WareHouseScroll::animalIconOf(engine::Node* cell) {
    auto* item = dynamic_cast<WareHouseItemAnimal*>(cell);
    return item ? item->getIconItem() : nullptr;
}

EquipIconItem* WareHouseScroll::equipIconOf(engine::Node* cell) {
    auto* item = dynamic_cast<WareHouseItemEquip*>(cell);
    return item ? item->getIconItem() : nullptr;
}

StackMaterialIconItem* WareHouseScroll::materialIconOf(engine::Node* cell) {
    auto* item = dynamic_cast<WareHouseItemMaterial*>(cell);
    return item ? item->getIconItem() : nullptr;
}

engine::Node* WareHouseScroll::getAnimalItem(int tag) const { return getItemByTag(tag); }

engine::Node* WareHouseScroll::getEquipItem(int tag) const { return getItemByTag(tag); }

// Returned by value, so the caller can add or remove cells while walking the list; empty when
// there is no container.
engine::RefVector<engine::Node> WareHouseScroll::getAnimalItemList() const {
    engine::Node* container = getContainer();
    return container ? container->getChildren() : engine::RefVector<engine::Node>();
}
