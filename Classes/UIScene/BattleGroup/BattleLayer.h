#pragma once
// The world map (page, tag 11): world buttons, the switch between normal and
// elite stages and the horizontally scrolling stage map (BattleLayerCommon
// or EliteBattleLayerCommon, the scroll view's content). One layout per
// world and variant. While a world change runs (from a world button until
// the exit timeline ends) the page ignores its buttons and the stage map its
// stages.
//
// Layout: 0 the scroll view (the stage map is its container or the
// container's first child); menu 10 with world buttons 0 to 3 (tag = world)
// and the elite switch 20; 50 the optional "new" mark of the switch.
// Timelines "play_enter", "play_exit" (calls "exitEnd"), "arrange_undark".
// Selectors "changeWorld:", "switchBattleTypePress", "closePress".
//
// Ownership as UILayer; the stage map belongs to the page's tree. Main
// thread only.

#include "Core/Frame/UILayer.h"
#include "engine/layout/LayoutSelectorResolver.h"

namespace engine {
class ScrollView;
}
class BattleLayerCommon;
class EliteBattleLayerCommon;

class BattleLayer : public UILayer, public engine::LayoutSelectorResolver {
public:
    enum NodeTag { kScrollTag = 0, kWorldMenuTag = 10, kEliteSwitchTag = 20, kEliteMarkTag = 50, kLockIconTag = 0 };
    static constexpr int kWorldCount = 4;

    static BattleLayer* create();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    virtual bool getIsElitType() const { return _isElite; }
    virtual void setIsElitType(bool elite) { _isElite = elite; }
    virtual bool getButtonPressed() const { return _buttonPressed; }
    virtual void setButtonPressed(bool pressed) { _buttonPressed = pressed; }

    void setupWithScene(HubScene* scene) override;
    void setupWithSceneAndFocusStageID(HubScene* scene, int focusStage);
    void resumeLayer() override;
    void closePress(engine::Ref* sender) override;

    void checkWorldButtonLock(int unlockedWorld, int currentWorld);
    void changeWorld(engine::Ref* sender);
    void exitEnd(engine::Node* node);
    void switchBattleTypePress(engine::Ref* sender);
    // The bag check: a full animal or equipment store shows its notice.
    void checkLock();
    void unDarkLayer();
    BattleLayerCommon* getBattleLayer() const { return _normalMap; }
    EliteBattleLayerCommon* getEliteBattleLayer() const { return _eliteMap; }
    void setVisibilityOfEliteButtonAndUnlockSprite(bool enabled, bool showMark);
    void focusOnStageByPositionInX(float x);
    int getTargetWorld() const { return _targetWorld; }

private:
    engine::Node* findStageMap() const;

    bool _isElite = false;
    bool _buttonPressed = false;
    int _targetWorld = 0;
    EliteBattleLayerCommon* _eliteMap = nullptr;
    BattleLayerCommon* _normalMap = nullptr;
    engine::ScrollView* _scrollView = nullptr;
};
