#pragma once
// The challenge list: one cell per challenge stage and a closing
// coming-soon cell. A playable cell starts its stage's next level at once
// (MSG_ENTER_STAGE with stage type 5, no team and no assisting friend),
// fills the challenge record from the reply and switches to the battle.
//
// Ownership: the hub owns the page; the cells live in its list (node 0).

#include "Core/Frame/UILayerNet.h"
#include "engine/layout/LayoutSelectorResolver.h"

class ContentScrollView;

class ChallengeLayer : public UILayerNet, public engine::LayoutSelectorResolver {
public:
    static constexpr int kChallengeStageType = 5;

    static ChallengeLayer* create();

    void setupWithScene(HubScene* scene) override;
    void initScrollView();
    void itemPressed(IconTouchItem* cell) override;
    void messageReceieved() override;
    void closePress(engine::Ref* sender) override;
    // A press on the cell of that stage (the tutorial's click guide).
    void pressItem(int stage);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    int getSelectedStage() const { return _selectedStage; }
    ContentScrollView* getStageList() const { return _stageList; }

private:
    int _selectedStage = -1;
    ContentScrollView* _stageList = nullptr;
};
