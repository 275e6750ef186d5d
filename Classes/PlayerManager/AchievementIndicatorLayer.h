#pragma once
// The banner that announces an achievement level. Built by the layout
// reader from "System_AchievementIndicator_<UI class>.uilx" (loader
// AchievementIndicatorLayerLoder); the scene switch tags it 9998, fills it
// with setupWithAchID and adds it to the running scene at z 10001. Its
// layout holds the title label (child tag 0) and the description label
// (child tag 1), both localized bitmap-font labels, and a timeline whose
// callback "indicatorEnd" (target "root") removes the banner.
//
// Ownership: create() hands the layer to the release pool; the scene that
// adds it retains it until indicatorEnd removes it with clean-up.

#include "Core/Frame/AchievementIndicatorSetup.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

class AchievementIndicatorLayer : public engine::Layer,
                                  public engine::LayoutSelectorResolver,
                                  public AchievementIndicatorSetup {
public:
    static constexpr const char* kLayoutFileFormat = "System_AchievementIndicator_%s.uilx";
    static constexpr int kTag = 9998;
    static constexpr int kZOrder = 10001;
    static constexpr int kTitleLabelTag = 0;
    static constexpr int kDescriptionLabelTag = 1;

    static AchievementIndicatorLayer* create();

    // Title: the localized "AchievementTitle" of row index; description: the
    // localized "AchievementDesArray" entry of the level value reaches. A
    // missing label is logged and skipped.
    void setupWithAchID(int index, int value) override;
    // The timeline's end: leaves the parent with clean-up.
    void indicatorEnd(engine::Node* node);

    // "indicatorEnd" for this banner only; nothing else resolves.
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& selectorName) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) override;

    AchievementIndicatorLayer() = default;
};
