/*
 * Switches the inventory grid between the base geometry and a fuse geometry according to
 * _scrollType. In fuse mode setupContainerByCount stores the last row, and arrangeItem measures
 * every row from it, so the type and the layout properties must be set first, then the count, and
 * only then the items placed.
 */
#include "UIScene/Collection/WareHouseScrollGeneral.h"

#include <algorithm>

WareHouseScrollGeneral* WareHouseScrollGeneral::create() { return engine::createAndInit<WareHouseScrollGeneral>(); }

void WareHouseScrollGeneral::initContainer(int count) {
    WareHouseScroll::initContainer();
    setupContainerByCount(count);
}

void WareHouseScrollGeneral::setupContainerByCount(int count) {
    // A negative count would become a huge value when cast to uint64_t, so it counts as 0.
    const int n = std::max(0, count);
    if (_scrollType != kFuse) {
        WareHouseScroll::setupContainerByCount(static_cast<uint64_t>(n));
        return;
    }
    _fuseLastRow = lastRowForCount(static_cast<uint64_t>(n), fusePerRow());
    // With last row 2, down height 100 and up height 60 the grid is 2 * 100 + 2 * 60 = 320 high.
    const float gridHeight = std::max(0.0f, static_cast<float>(_fuseLastRow * _downHeightFuse + 2 * _upHeightFuse));
    const float gridWidth = static_cast<float>(2 * _leftWidthFuse + _rightWidthFuse * (fusePerRow() - 1));
    resizeForGrid(gridWidth, gridHeight);
}

void WareHouseScrollGeneral::arrangeItem(engine::Node* item, int index) {
    if (_scrollType != kFuse) {
        WareHouseScroll::arrangeItem(item, index);
        return;
    }
    if (!item || index < 0) return;
    const int perRow = fusePerRow();
    // Row 0 gets the largest y. With those heights, 3 per row, left width 50 and right width 90,
    // index 4 is column 1 of row 1: x = 50 + 90 = 140, y = 60 + (2 - 1) * 100 = 160.
    item->setPosition(static_cast<float>(_leftWidthFuse + (index % perRow) * _rightWidthFuse),
                      static_cast<float>(_upHeightFuse + (_fuseLastRow - index / perRow) * _downHeightFuse));
}

bool WareHouseScrollGeneral::onAssignMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) {
    return WareHouseScroll::onAssignMemberVariable(target, name, node);
}

bool WareHouseScrollGeneral::onAssignCustomProperty(engine::Ref* target, const std::string& name,
                                                    const engine::Variant& value) {
    if (target != this) return false;
    if (name == "upHeightFuse")
        setUpHeightFuse(value.asInt());
    else if (name == "downHeightFuse")
        setDownHeightFuse(value.asInt());
    else if (name == "leftWidthFuse")
        setLeftWidthFuse(value.asInt());
    else if (name == "rightWidthFuse")
        setRightWidthFuse(value.asInt());
    else if (name == "rowItemCountFuse")
        setRowItemCountFuse(value.asInt());
    else
        return WareHouseScroll::onAssignCustomProperty(target, name, value);
    return true;
}
