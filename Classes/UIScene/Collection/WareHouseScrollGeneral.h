#pragma once
// The inventory grid with a second geometry for the fuse books: scroll type
// 0 is the plain grid of WareHouseScroll, type 1 lays rows out with the
// layout properties "upHeightFuse", "downHeightFuse", "leftWidthFuse",
// "rightWidthFuse" and "rowItemCountFuse" (index 0 top-left, left to right,
// top to bottom).
//
// Ownership as WareHouseScroll. Main thread only.

#include "Core/Widgets/WareHouseScroll.h"

class WareHouseScrollGeneral : public WareHouseScroll {
public:
    enum ScrollType { kNormal = 0, kFuse = 1 };

    static WareHouseScrollGeneral* create();

    WIDGET_PROPERTY(int, _upHeightFuse, UpHeightFuse)
    WIDGET_PROPERTY(int, _downHeightFuse, DownHeightFuse)
    WIDGET_PROPERTY(int, _leftWidthFuse, LeftWidthFuse)
    WIDGET_PROPERTY(int, _rightWidthFuse, RightWidthFuse)
    WIDGET_PROPERTY(int, _rowItemCountFuse, RowItemCountFuse)

    void setCurrentScrollType(int type) { _scrollType = type; }
    int getCurrentScrollType() const { return _scrollType; }

    using WareHouseScroll::initContainer;
    void initContainer(int count) override;
    void setupContainerByCount(int count);
    // The fuse rows have places of their own.
    void arrangeItem(engine::Node* item, int index) override;
    int getFuseLastRow() const { return _fuseLastRow; }

    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

private:
    int fusePerRow() const { return _rowItemCountFuse > 0 ? _rowItemCountFuse : 1; }

    int _scrollType = kNormal;
    int _fuseLastRow = 0;
};
