#pragma once
// One daily quest on the daily-quests page: title, description, the reward
// shown, and by its state the claim look, the claimed look, or the progress
// bar with an optional "go" shortcut. The monthly-card quest shows its own
// look while in progress. Its node tag is the quest id.
//
// Children by tag: 4 description, 5 ClipBar, 6 title, 7 progress, 8
// requirement, 10-18 the reward icons by type (15 the count decoration, 16
// the count).
//
// Ownership: read from "Elm_QuestPad.uilx" by the page and held by its row;
// the owner pointer is not owned. Main thread only.

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Sprite.h"

class DailyQuestLayer;

class DailyQuestPad : public engine::Sprite, public engine::LayoutSelectorResolver {
public:
    enum ChildTag {
        kDescription = 4,
        kBar = 5,
        kTitle = 6,
        kProgress = 7,
        kRequirement = 8,
        kFirstReward = 10,
        kExpIcon = 10,
        kEquipIcon = 11,
        kDiamondIcon = 12,
        kRaidCardIcon = 13,
        kGoldIcon = 14,
        kCountDecoration = 15,
        kCount = 16,
        kEnergyIcon = 17,
        kRageFruitIcon = 18,
        kLastReward = 18,
    };
    static constexpr int kMonthlyCardQuest = 12;

    static DailyQuestPad* create();

    void setupWithDailyID(int questID, DailyQuestLayer* owner);
    void arrangeStatus();
    void playFinish();
    bool isBusy() const { return _busy; }
    int getGoID() const { return _goID; }
    int getQuestID() const { return _questID; }
    void setQuestID(int questID) { _questID = questID; }

    void getPress(engine::Ref* sender);
    void goPress(engine::Ref* sender);
    void playFinishSound(engine::Node* sender);
    void finishOver(engine::Node* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;

private:
    DailyQuestLayer* _owner = nullptr;
    int _goID = -1;
    int _questID = -1;
    bool _busy = false;
};
