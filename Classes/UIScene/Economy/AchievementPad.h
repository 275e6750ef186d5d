#pragma once
// One achievement on the achievements page: title, the shown tier's
// description and reward, and the state of its tiers (claimable, in
// progress with a bar, or finished). Its node tag is the achievement id.
//
// Children by tag: 4 description, 5 ClipBar, 6 title, 7 progress, 8
// threshold, 10-20 the reward icons by type (15 the count decoration, 16 the
// count), 50 an optional mark shown on achievement 16 only.
//
// Ownership: read from "Elm_AchievementPad.uilx" by the page, held by the
// page's row; the owner pointer is not owned (the page outlives its row).
// Main thread only.

#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Sprite.h"

class AchievementLayer;

class AchievementPad : public engine::Sprite, public engine::LayoutSelectorResolver {
public:
    enum ChildTag {
        kDescription = 4,
        kBar = 5,
        kTitle = 6,
        kProgress = 7,
        kThreshold = 8,
        kFirstReward = 10,
        kExpIcon = 10,
        kEquipIcon = 11,
        kDiamondIcon = 12,
        kRaidCardIcon = 13,
        kGoldIcon = 14,
        kCountDecoration = 15,
        kCount = 16,
        kEnergyIcon = 17,
        kMaterialIcon = 18,
        kFeatIcon = 19,
        kRageFruitIcon = 20,
        kLastReward = 20,
        kMark = 50,
    };
    static constexpr int kMarkedAchievement = 16;
    static constexpr const char* kGetSound = "SE_ui_achievement_get.mp3";
    static constexpr const char* kCompleteSound = "SE_ui_achievement_complete.mp3";
    static constexpr const char* kBackgroundFrame = "Daily_background.png";

    static AchievementPad* create();

    void setupWithAchievementID(int id, AchievementLayer* owner);
    void resetPad();
    bool canGet() const { return _canGet; }
    bool isBusy() const { return _busy; }
    void arrangeFinish();
    void playGetEffect();
    void playGetSound();

    void getPress(engine::Ref* sender);
    void playFinishSound(engine::Node* sender);
    void completeOver(engine::Node* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;

    // Tiers reached by the progress, the threshold shown next (the last one
    // once all are met, 0 for none) and the tier whose texts are shown.
    struct Tiers {
        int reached = 0;
        int next = 0;
        int shown = 0;
        int count = 0;
    };
    static Tiers tiersOf(const engine::VariantMap& row, int progress, int claimed);

private:
    void hideRewards();
    void showReward(const engine::VariantMap& bonus);

    AchievementLayer* _owner = nullptr;
    bool _canGet = false;
    bool _busy = false;
};
