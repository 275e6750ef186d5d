#pragma once
// The rift page: the rift coins, the resets left, the stage reached out of
// 15, the opponent's name and level and up to four of its fighters with
// their remaining hit points and the leader marked; the success state once
// all 15 stages are cleared. It asks MSG_RIFT_INFO as it opens.
//
// Ownership: the hub owns the page; the fighter icons are its children.
// Main thread only.

#include <vector>

#include "Core/Frame/UILayerNet.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"
#include "engine/layout/LayoutSelectorResolver.h"

class RiftAnimalItem;

class RiftLayer : public UILayerNet,
                  public engine::LayoutSelectorResolver,
                  public engine::LayoutMemberVariableAssigner {
public:
    static constexpr int kMaxShownFighters = 4;
    static constexpr int kFirstBarTag = 5;

    static RiftLayer* create();

    void setupWithScene(HubScene* scene) override;
    void closePress(engine::Ref* sender) override;
    void itemPressed(IconTouchItem*) override {}
    void itemHold(IconTouchItem*) override {}
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    // "positionOffsetX", "positionOffsetY" (float).
    bool onAssignCustomProperty(engine::Ref* target, const std::string& propertyName,
                                const engine::Variant& value) override;

    virtual void setupUI();
    WIDGET_PROPERTY(float, _positionOffsetX, PositionOffsetX)
    WIDGET_PROPERTY(float, _positionOffsetY, PositionOffsetY)

    void resetButtonPress(engine::Ref* sender);
    void goButtonPress(engine::Ref* sender);
    void awardPress(engine::Ref* sender);

    // The fighter icons of the last drawing, in fighter order.
    const std::vector<RiftAnimalItem*>& getFighterIcons() const { return _icons; }

private:
    std::vector<RiftAnimalItem*> _icons;
};
