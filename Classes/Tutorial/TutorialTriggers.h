#pragma once
// The trigger ids the game raises and the one rule of raising them: nothing
// while the tutorial is not running, otherwise every (id, branch) pair of the
// event in its fixed order, one check each. After a match the shared page
// index has moved on, so a later pair of the same event compares the next
// page, and a later match replaces the page on screen. Results are ignored.
// Main thread only.

#include <vector>

struct TutorialTrigger {
    int id;
    int branch;
    bool operator==(const TutorialTrigger&) const = default;
};

struct TutorialTriggerId {
    // Branch 0, the main tutorial (ids 9 and 11 are not raised).
    static constexpr TutorialTrigger kFightBegins{0, 0};
    static constexpr TutorialTrigger kPlayerTurnBegins{1, 0};
    static constexpr TutorialTrigger kEnemyDeathRise{2, 0};
    static constexpr TutorialTrigger kHomeSetUp{3, 0};
    static constexpr TutorialTrigger kSummonResultSetUp{4, 0};
    static constexpr TutorialTrigger kRageEffectOver{5, 0};
    static constexpr TutorialTrigger kPlayerTurnEnds{6, 0};
    static constexpr TutorialTrigger kSummonPageEntered{7, 0};
    static constexpr TutorialTrigger kPlayerRetreat{8, 0};
    static constexpr TutorialTrigger kBulletExplodes{10, 0};
    static constexpr TutorialTrigger kBattleFriendsListed{12, 0};
    static constexpr TutorialTrigger kDetailPanelArrived{13, 0};
    static constexpr TutorialTrigger kDailyQuestPadFinished{14, 0};
    static constexpr TutorialTrigger kLoginBonusClosed{15, 0};
    static constexpr TutorialTrigger kDailyQuestListShown{16, 0};
    static constexpr TutorialTrigger kTutorialZoneSetUp{17, 0};
    static constexpr TutorialTrigger kBattleLost{18, 0};
    static constexpr TutorialTrigger kDetailClosed{19, 0};
    static constexpr TutorialTrigger kPerfectFlash{20, 0};
    // Side branches 1 to 11 (branch 6 has none).
    static constexpr TutorialTrigger kB1MaterialSlotFilled{0, 1};
    static constexpr TutorialTrigger kB1DetailPanelArrived{1, 1};
    static constexpr TutorialTrigger kB1AchievementPadCompleted{2, 1};
    static constexpr TutorialTrigger kB1DailyQuestListShown{3, 1};
    static constexpr TutorialTrigger kB1AchievementListShown{4, 1};
    static constexpr TutorialTrigger kB2RareUpResultOpened{0, 2};
    static constexpr TutorialTrigger kB2DetailPanelArrived{1, 2};
    static constexpr TutorialTrigger kB2DetailClosed{2, 2};
    static constexpr TutorialTrigger kB3FuseAnimalAdded{0, 3};
    static constexpr TutorialTrigger kB3SummonPageEntered{1, 3};
    static constexpr TutorialTrigger kB3DailyQuestListShown{2, 3};
    static constexpr TutorialTrigger kB3AchievementListShown{3, 3};
    static constexpr TutorialTrigger kB4StarUpResultOpened{0, 4};
    static constexpr TutorialTrigger kB4DetailClosed{1, 4};
    static constexpr TutorialTrigger kB5AchievementPadCompleted{0, 5};
    static constexpr TutorialTrigger kB5DailyQuestListShown{1, 5};
    static constexpr TutorialTrigger kB5AchievementListShown{2, 5};
    static constexpr TutorialTrigger kB7AchievementPadCompleted{0, 7};
    static constexpr TutorialTrigger kB7DetailPanelArrived{1, 7};
    static constexpr TutorialTrigger kB8AchievementPadCompleted{0, 8};
    static constexpr TutorialTrigger kB9PlayerTurnBegins{0, 9};
    static constexpr TutorialTrigger kB9PlayerRetreat{1, 9};
    static constexpr TutorialTrigger kB9EnemyDeathRise{2, 9};
    static constexpr TutorialTrigger kB10PlayerTurnBegins{0, 10};
    static constexpr TutorialTrigger kB10PlayerRetreat{1, 10};
    static constexpr TutorialTrigger kB11PlayerTurnBegins{0, 11};
    static constexpr TutorialTrigger kB11TutorialZoneSetUp{1, 11};
};

// The events that raise triggers, one per raiser.
enum class TutorialEvent {
    FightBegins,        // the battle's fade-in ends
    PlayerTurnBegins,   // the player's gauge is full
    PlayerTurnEnds,     // after the turn-end effects and the buff turn
    EnemyDeathRise,     // a mirror-side fighter rises to die
    PlayerRetreat,      // a normal-side fighter retreats
    TutorialZoneSetUp,  // a damage zone marked "TutorialFlagOn"
    BulletExplodes,
    RageEffectOver,
    BattleLost,
    PerfectFlash,
    BattleFriendsListed,  // a team builder took its friend list (5003)
    HomeSetUp,
    SummonResultSetUp,
    SummonPageEntered,   // a summon page is entered or draws
    DetailPanelArrived,  // an animal detail panel finished sliding in
    DetailClosed,
    DailyQuestPadFinished,
    LoginBonusClosed,
    DailyQuestListShown,
    AchievementPadCompleted,
    AchievementListShown,
    MaterialSlotFilled,  // the material detail's reply to 4013
    RareUpResultOpened,
    StarUpResultOpened,
    FuseAnimalAdded,  // the inventory's fuse reply (4015)
};

class TutorialTriggers {
public:
    // The event's (id, branch) pairs in the order they are checked.
    static const std::vector<TutorialTrigger>& checksOf(TutorialEvent event);
    // Asks TutorialManager::getIsTutorialRunning first; nothing when false.
    static void raise(TutorialEvent event);
};
