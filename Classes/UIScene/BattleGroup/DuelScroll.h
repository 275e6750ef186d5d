#pragma once
// The ranking and record list: rows stacked at a fixed pitch ("downHeight")
// below a free band ("upHeight") at the left offset "padPosX". Row 0 is the
// highest; the last row sits one pitch above the container's bottom.
//
// Ownership: the rows are children of the container. Main thread only.

#include "Core/Widgets/ContentScrollView.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class DuelScroll : public ContentScrollView, public engine::LayoutMemberVariableAssigner {
public:
    static DuelScroll* create();

    // A fresh container for count rows, showing its top.
    void initContainer(int count) override;
    // The row with that tag to its place for index.
    void arrangeItemOrder(int index, int tag) override;
    // Every row removed; the next initContainer makes the container anew.
    void cleanContainer();

    WIDGET_PROPERTY(int, _maxItemCount, MaxItemCount)
    WIDGET_PROPERTY(int, _padPosX, PadPosX)
    WIDGET_PROPERTY(int, _upHeight, UpHeight)
    WIDGET_PROPERTY(int, _downHeight, DownHeight)

public:
    bool onAssignMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;
};
