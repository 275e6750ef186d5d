#pragma once
// The banner that announces a completed daily quest. Built by the layout
// reader from "System_QuestIndicator_<UI class>.uilx" (loader
// QuestIndicatorLayerLoader); the scene switch tags it 9997, fills it with
// setupWithQuestID and adds it to the running scene at z 10002. Its layout
// holds the title label (child tag 0) and the description label (child tag
// 1), both localized bitmap-font labels, and a timeline whose callback
// "indicatorEnd" (target "root") removes the banner.
//
// Ownership: create() hands the layer to the release pool; the scene that
// adds it retains it until indicatorEnd removes it with clean-up.

#include "Core/Frame/QuestIndicatorSetup.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

class QuestIndicatorLayer : public engine::Layer, public engine::LayoutSelectorResolver, public QuestIndicatorSetup {
public:
    static constexpr const char* kLayoutFileFormat = "System_QuestIndicator_%s.uilx";
    static constexpr int kTag = 9997;
    static constexpr int kZOrder = 10002;
    static constexpr int kTitleLabelTag = 0;
    static constexpr int kDescriptionLabelTag = 1;

    static QuestIndicatorLayer* create();

    // The localized "QuestTitle" and "QuestDes" of the quest's row (found by
    // "QuestID"); a quest without a row shows empty texts. A missing label
    // is logged and skipped.
    void setupWithQuestID(int questID) override;
    // The timeline's end: leaves the parent with clean-up.
    void indicatorEnd(engine::Node* node);

    // "indicatorEnd" for this banner only; nothing else resolves.
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    QuestIndicatorLayer() = default;
};
