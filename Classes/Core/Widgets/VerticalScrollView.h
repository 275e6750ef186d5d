#pragma once
// One column of rows, the first at the top. Geometry comes from the layout
// custom properties "padPosX", "upHeight" and "downHeight" (integers).
//
// Ownership as ContentScrollView.

#include "Core/Widgets/ContentScrollView.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class VerticalScrollView : public ContentScrollView, public engine::LayoutMemberVariableAssigner {
public:
    static VerticalScrollView* create();

    void initContainer(int count) override;
    // Row index at (PadPosX, DownHeight * (count - index)).
    void arrangeItemOrder(int index, int tag) override;

    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    virtual void initContainer();
    virtual void clearContainer();
    // Height UpHeight + count * DownHeight; shows the top.
    virtual void setupContainerByCount(int count);

    WIDGET_PROPERTY(int, _padPosX, PadPosX)
    WIDGET_PROPERTY(int, _upHeight, UpHeight)
    WIDGET_PROPERTY(int, _downHeight, DownHeight)

private:
    int _count = 0;
};
