#pragma once
// The material and event list: one tab per material kind (0 gold, 1 feat, 2
// to 5 runes) and the event tab (100) while an event runs. It asks for the
// attempts left per kind (MSG_MATERIAL_STAGE_LIST), then for the event
// state (MSG_MATERIAL_STAGE_STATE), and builds its rows only after both;
// tab changes rebuild from the stored replies. An open row opens the stage
// pop-up of its kind or event stage and level.
//
// Ownership: the hub owns the page; the rows live in the page's list. Main
// thread only.

#include <string>

#include "Core/Frame/UILayerNet.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"

class WareHouseScroll;

class MaterialStageLayer : public UILayerNet, public engine::LayoutSelectorResolver, public ScreenSetupInt {
public:
    static constexpr int kEventTab = 100;
    static constexpr int kKindCount = 6;
    static constexpr const char* kQuestTable = "QuestIndex.plist";
    static constexpr const char* kEventTable = "EventIndex.plist";

    static MaterialStageLayer* create();
    ~MaterialStageLayer() override;

    using UILayerNet::setupWithScene;
    void setupWithScene(HubScene* scene, int tab) override;
    void setupLayerWithTagID(int tab);
    void updateMateialSL(float dt);

    void tagPress(engine::Ref* sender);
    void questPress(engine::Ref* sender);
    void resetPress(engine::Ref* sender);
    void closePress(engine::Ref* sender) override;
    void itemPressed(IconTouchItem* item) override;
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    int getCurrentTab() const { return _currentTab; }
    int getEventStageID() const { return _eventStageID; }
    float getEventCountdown() const { return _eventCountdown; }
    WareHouseScroll* getScroll() const { return _scroll; }
    // Attempts left of a material kind; 0 for a kind the reply left out.
    int attemptsOfKind(int kind) const;

private:
    // The event tab exists only while the event stage is a row of its table.
    bool hasEventStage() const;

    WareHouseScroll* _scroll = nullptr;
    int _currentTab = 0;
    engine::VariantList _stageList;
    std::string _remark;
    int _eventStageID = -1;
    float _eventCountdown = 0.0f;
    int _eventAttempts = 0;
};
