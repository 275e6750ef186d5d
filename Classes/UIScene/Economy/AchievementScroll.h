#pragma once
// The horizontal row of pads of the achievement and daily-quest pages. The
// layout gives the first pad's x ("padPosX"), every pad's y ("padPosY") and
// the distance between neighbours ("padGap"), all integers.
//
// Ownership: the pads are children of the container, a fresh layer per
// initContainer, held through the node tree. Main thread only.

#include "Core/Widgets/WidgetSupport.h"
#include "engine/controls/ScrollView.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

class AchievementScroll : public engine::ScrollView, public engine::LayoutMemberVariableAssigner {
public:
    static AchievementScroll* create();

    // A fresh empty container sized for count pads.
    void initContainer(int count);
    // Width 2 * padPosX + (count - 1) * padGap, the view's height; shows the
    // minimum offset.
    void setupContainerByCount(int count);
    void clearContainer();
    // At (padPosX + position * padGap, padPosY), tagged.
    void addPad(engine::Node* pad, int tag, int position);
    engine::Node* getPad(int tag) const;

    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    WIDGET_PROPERTY(int, _padPosX, PadPosX)
    WIDGET_PROPERTY(int, _padPosY, PadPosY)
    WIDGET_PROPERTY(int, _padGap, PadGap)
};
