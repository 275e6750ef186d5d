#pragma once
// The grid scroll view: cells in rows of RowItemCount, row 0 at the top.
// Geometry comes from the layout custom properties "leftWidth", "upHeight",
// "downHeight", "rightWidth" and "rowItemCount" (integers).
//
// Ownership as ContentScrollView; the icon getters hand out pointers into
// the container's cells, valid while the cell stays in the container.

#include <cstdint>

#include "Core/Widgets/ContentScrollView.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class AnimalIconItem;
class EquipIconItem;
class StackMaterialIconItem;

class WareHouseScroll : public ContentScrollView, public engine::LayoutMemberVariableAssigner {
public:
    static WareHouseScroll* create();

    void initContainer(int count) override;
    // Column index % RowItemCount, row index / RowItemCount.
    void arrangeItemOrder(int index, int tag) override;
    // Places a cell the caller holds at that index (null: nothing moves);
    // arrangeItemOrder places the cell of a tag through it.
    virtual void arrangeItem(engine::Node* item, int index);

    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    WIDGET_PROPERTY(int, _upHeight, UpHeight)
    WIDGET_PROPERTY(int, _downHeight, DownHeight)
    WIDGET_PROPERTY(int, _leftWidth, LeftWidth)
    WIDGET_PROPERTY(int, _rightWidth, RightWidth)
    WIDGET_PROPERTY(int, _rowItemCount, RowItemCount)

    void initContainer();
    // Sizes the container for count cells and shows the first row.
    void setupContainerByCount(uint64_t count);
    void clearContainer();

    // The cell's icon (its child tag 0), null when the tag is absent or of
    // another kind.
    AnimalIconItem* getAnimalIcon(int tag) const;
    EquipIconItem* getEquipIcon(int tag) const;
    StackMaterialIconItem* getMaterialIcon(int tag) const;
    // The same for a cell already in hand.
    static AnimalIconItem* animalIconOf(engine::Node* cell);
    static EquipIconItem* equipIconOf(engine::Node* cell);
    static StackMaterialIconItem* materialIconOf(engine::Node* cell);
    engine::Node* getAnimalItem(int tag) const;
    engine::Node* getEquipItem(int tag) const;
    engine::RefVector<engine::Node> getAnimalItemList() const;

    int getLastRow() const { return _lastRow; }
    // ceil(count / perRow) - 1 in single precision, as the grid sizes itself.
    static int lastRowForCount(uint64_t count, int perRow);

protected:
    // Sizes the container to the grid along the scroll direction and to the
    // view across it.
    void resizeForGrid(float gridWidth, float gridHeight);

private:
    // Zero cells per row would divide by zero; the layouts always set it.
    int itemsPerRow() const;

    int _lastRow = 0;
};
