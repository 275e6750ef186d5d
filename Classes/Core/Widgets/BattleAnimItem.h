#pragma once
// A sprite that plays its "play_effect" timeline as soon as it runs and again
// after waits drawn between "minWaitFrame" and "maxWaitFrame" - 1 frames.
//
// Ownership: built from "Elm_BattleAnimItem.uilx"; its parent retains it.

#include <string>

#include "Core/Widgets/WidgetSupport.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/scene/Sprite.h"

class BattleAnimItem : public engine::Sprite, public engine::LayoutMemberVariableAssigner {
public:
    static BattleAnimItem* create();
    BattleAnimItem();

    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    WIDGET_PROPERTY(int, _minWaitFrame, MinWaitFrame)
    WIDGET_PROPERTY(int, _maxWaitFrame, MaxWaitFrame)

    // Reseeds the random source from the clock's whole seconds.
    int computeTargetWaitFrame();
    void update(float dt) override;

    int getTargetWaitFrame() const { return _targetWait; }

private:
    int _frameCount = 0;
    int _targetWait = 0;
    bool _started = false;
};
