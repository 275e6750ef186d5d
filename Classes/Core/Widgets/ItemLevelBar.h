#pragma once
// One stage level that drops a material ("Elm_ItemLevelBar.uilx"): child
// tag 1 the level name, 2 the cost, 3 and 4 the elite marks (4 the day's
// attempts out of 3); timelines "arrange_normal" and "arrange_lock". A row
// the player has not reached is locked and takes no press or hold.
//
// Ownership as IconTouchItem; the cached cost label is a child of the row.

#include "Core/Widgets/IconTouchItem.h"
#include "Core/Widgets/WidgetSupport.h"
#include "engine/base/Variant.h"

class ItemLevelBar : public IconTouchItem {
public:
    enum ChildTag { kNameTag = 1, kCostTag = 2, kEliteMarkTag = 3, kEliteTimesTag = 4 };
    static constexpr int kEliteTimesPerDay = 3;
    static constexpr const char* kNormalTable = "AdvIndex.plist";
    static constexpr const char* kEliteTable = "AdvEliteIndex.plist";

    static ItemLevelBar* create();

    bool itemPress() override;
    bool itemHold() override;

    WIDGET_PROPERTY(int, _worldID, WorldID)
    WIDGET_PROPERTY(int, _levelID, LevelID)
    WIDGET_PROPERTY(int, _stageID, StageID)
    WIDGET_PROPERTY(int, _levelCost, LevelCost)
    WIDGET_PROPERTY(bool, _isElite, IsElite)

    // Reads the level's row of the normal or elite table. A place with no
    // row shows the row locked and empty.
    void setupWithWorldID(int world, int stage, int level);
    void setupWithProp(const engine::VariantMap& row);
    // (world, stage, level) at most the player's unlock position.
    bool isLevelUnlock() const;

    bool isUnlocked() const { return _unlocked; }

    // Written by the owning list before setupWithWorldID.
    int eliteAttempts = 0;

    // The rule itself, for a row and an unlock position.
    static bool isPositionUnlocked(int world, int stage, int level, int unlockWorld, int unlockStage, int unlockLevel);

private:
    void showLocked();

    engine::Node* _costLabel = nullptr;
    bool _unlocked = false;
};
