#pragma once
// The daily-quests page: the day's quests as pads on one row, completed
// ones first; the monthly-card quest only while the card is on. It asks for
// the quests on set-up and on the hub's refresh (8000), claims one per pad
// press (8001) and credits the reply's fields; experience that crosses a
// level opens the level-up pad (tag 100), which blocks the claim, go,
// achievement and back buttons until its OK. A pad's "go" leads to the
// screen where its quest is done.
//
// Children by tag: 0 the row (AchievementScroll), 1 daily-quest badge, 2
// achievement badge, 100 the level-up pad while open.
//
// Ownership: built from "Layer_DailyQuestLayer_%s.uilx" by the hub, which
// owns it as the page at tag 11; pads belong to the row, the level-up pad to
// the page. Main thread only.

#include "Core/Frame/UILayerNet.h"
#include "Tutorial/TutorialGuideTargets.h"
#include "UIScene/HubPageHooks.h"
#include "engine/layout/LayoutSelectorResolver.h"

class AchievementScroll;

class DailyQuestLayer : public UILayerNet,
                        public HubQuestPage,
                        public engine::LayoutSelectorResolver,
                        public DailyQuestGuideTarget {
public:
    enum ChildTag { kList = 0, kQuestBadge = 1, kAchievementBadge = 2, kLevelUp = 100 };
    static constexpr const char* kPadFile = "Elm_QuestPad.uilx";
    static constexpr const char* kLevelUpFile = "Base_PlayerLevelUp_%s.uilx";

    static DailyQuestLayer* create();

    void setupWithScene(HubScene* scene) override;
    void backButtonPressed(engine::Ref* sender) override;
    void levelUpOkPress() override;
    void messageReceieved() override;
    void refreshLayer() override;
    void checkNewIcon() override;
    void getPress(int questID) override;
    void goPress(int goID);
    void achievementPress(engine::Ref* sender) override;
    void padFinishOver() {}

    bool isLevelUpOpen() const { return _levelUpOpen; }
    AchievementScroll* getList() const { return _list; }

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    void takeList(const engine::VariantMap& body);
    void takeClaim(const engine::VariantMap& body);
    void gainExp(int exp);
    bool blocked() const { return getNetState() != NET_LAYER_IDLE || _levelUpOpen; }

    AchievementScroll* _list = nullptr;
    bool _levelUpOpen = false;
    _MsgEnum _asked = static_cast<_MsgEnum>(0);
};
