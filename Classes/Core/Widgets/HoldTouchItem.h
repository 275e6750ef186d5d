#pragma once
// A sprite that asks its page to show a description panel 0.1 s into a press
// and to hide it on the first frame after the finger lifts. The page draws
// and removes the panel itself.
//
// Ownership: the item delegate is not owned (the page outlives its items);
// the item retains the listener it registered until its exit hook. Main
// thread only.

#include "engine/base/Ref.h"
#include "engine/scene/EventListenerTouchOneByOne.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine
class UILayer;

class HoldTouchItem : public engine::Sprite {
public:
    static constexpr float kPanelDelay = 0.1f;

    static HoldTouchItem* create();
    bool init() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void showDescPanel();
    virtual void hideDescPanel();
    virtual UILayer* getItemDelegate_() const { return _itemDelegate; }
    virtual void setItemDelegate_(UILayer* page) { _itemDelegate = page; }
    // Set by a derived item while the press lies on its upgrade control.
    virtual bool getIsupgradeSkillPress() const { return _isUpgradeSkillPress; }
    virtual void setIsupgradeSkillPress(bool pressed) { _isUpgradeSkillPress = pressed; }

    bool isPressed() const { return _pressed; }
    bool isPanelShown() const { return _panelShown; }

protected:
    bool _pressed = false;
    float _holdTime = 0.0f;
    bool _panelShown = false;
    engine::RefPtr<engine::EventListenerTouchOneByOne> _touchListener;
    UILayer* _itemDelegate = nullptr;
    bool _isUpgradeSkillPress = false;
};
