#pragma once
// The achievements page: every achievement as a pad on one row, those with
// a tier to claim first, each group in id order. It asks for the progress
// on set-up (6000), claims one tier per pad press (6002), credits the reward
// and plays the pad's claim animation; the row is not rebuilt after a claim.
//
// Children by tag: 0 the row (AchievementScroll), 1 daily-quest badge, 2
// achievement badge.
//
// Ownership: built from "Layer_AchievementLayer_%s.uilx" by the hub, which
// owns it as the page at tag 11; its pads belong to the row. Main thread
// only.

#include "Core/Frame/UILayerNet.h"
#include "Tutorial/TutorialGuideTargets.h"
#include "engine/layout/LayoutSelectorResolver.h"

class AchievementScroll;

class AchievementLayer : public UILayerNet, public engine::LayoutSelectorResolver, public AchievementGuideTarget {
public:
    enum ChildTag { kList = 0, kQuestBadge = 1, kAchievementBadge = 2 };
    static constexpr const char* kPadFile = "Elm_AchievementPad.uilx";

    static AchievementLayer* create();

    void setupWithScene(HubScene* scene) override;
    void backButtonPressed(engine::Ref* sender) override;
    void messageReceieved() override;
    void checkNewIcon();
    void getPress(int id) override;
    void dailyTaskPress(engine::Ref* sender);

    AchievementScroll* getList() const { return _list; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    void takeList(const engine::VariantMap& body);
    void takeClaim(const engine::VariantMap& body);

    AchievementScroll* _list = nullptr;
    _MsgEnum _asked = static_cast<_MsgEnum>(0);
};
