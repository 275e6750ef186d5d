#pragma once
// One row of items at a fixed gap. Geometry comes from the layout custom
// properties "padPosX", "padPosY" and "padGap" (integers).
//
// Ownership as ContentScrollView.

#include "Core/Widgets/ContentScrollView.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class HorizontalScrollView : public ContentScrollView, public engine::LayoutMemberVariableAssigner {
public:
    static HorizontalScrollView* create();

    void initContainer(int count) override;
    // Item index at (PadPosX + index * PadGap, PadPosY).
    void arrangeItemOrder(int index, int tag) override;

    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    virtual void initContainer();
    // Width 2 * PadPosX + PadGap * (count - 1), at least the view's width.
    virtual void setupContainerByCount(int count);

    WIDGET_PROPERTY(int, _padPosX, PadPosX)
    WIDGET_PROPERTY(int, _padPosY, PadPosY)
    WIDGET_PROPERTY(int, _padGap, PadGap)
};
