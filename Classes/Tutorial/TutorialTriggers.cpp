/*
 * Maps each game event to its ordered trigger pairs and has the tutorial manager check them. raise
 * first asks whether a tutorial is running, then walks the row that checksOf picks by the event's
 * numeric value.
 */
#include "Tutorial/TutorialTriggers.h"

#include "Tutorial/TutorialManager.h"

const std::vector<TutorialTrigger>& TutorialTriggers::checksOf(TutorialEvent event) {
    using T = TutorialTriggerId;
    static const std::vector<TutorialTrigger> kNone;
    // Static, so the returned references stay valid after the call. Rows follow the enum's order
    // and pairs the order of checking: PlayerTurnBegins checks branch 0 first, then 9, 10 and 11.
    static const std::vector<TutorialTrigger> kChecks[] = {
        /* FightBegins */ {T::kFightBegins},
        /* PlayerTurnBegins */
        {T::kPlayerTurnBegins, T::kB9PlayerTurnBegins, T::kB10PlayerTurnBegins, T::kB11PlayerTurnBegins},
        /* PlayerTurnEnds */ {T::kPlayerTurnEnds},
        /* EnemyDeathRise */ {T::kEnemyDeathRise, T::kB9EnemyDeathRise},
        /* PlayerRetreat */ {T::kPlayerRetreat, T::kB9PlayerRetreat, T::kB10PlayerRetreat},
        /* TutorialZoneSetUp */ {T::kTutorialZoneSetUp, T::kB11TutorialZoneSetUp},
        /* BulletExplodes */ {T::kBulletExplodes},
        /* RageEffectOver */ {T::kRageEffectOver},
        /* BattleLost */ {T::kBattleLost},
        /* PerfectFlash */ {T::kPerfectFlash},
        /* BattleFriendsListed */ {T::kBattleFriendsListed},
        /* HomeSetUp */ {T::kHomeSetUp},
        /* SummonResultSetUp */ {T::kSummonResultSetUp},
        /* SummonPageEntered */ {T::kSummonPageEntered, T::kB3SummonPageEntered},
        /* DetailPanelArrived */
        {T::kDetailPanelArrived, T::kB1DetailPanelArrived, T::kB2DetailPanelArrived, T::kB7DetailPanelArrived},
        /* DetailClosed */ {T::kDetailClosed, T::kB2DetailClosed, T::kB4DetailClosed},
        /* DailyQuestPadFinished */ {T::kDailyQuestPadFinished},
        /* LoginBonusClosed */ {T::kLoginBonusClosed},
        /* DailyQuestListShown */
        {T::kDailyQuestListShown, T::kB1DailyQuestListShown, T::kB3DailyQuestListShown, T::kB5DailyQuestListShown},
        /* AchievementPadCompleted */
        {T::kB1AchievementPadCompleted, T::kB5AchievementPadCompleted, T::kB7AchievementPadCompleted,
         T::kB8AchievementPadCompleted},
        /* AchievementListShown */ {T::kB1AchievementListShown, T::kB3AchievementListShown, T::kB5AchievementListShown},
        /* MaterialSlotFilled */ {T::kB1MaterialSlotFilled},
        /* RareUpResultOpened */ {T::kB2RareUpResultOpened},
        /* StarUpResultOpened */ {T::kB4StarUpResultOpened},
        /* FuseAnimalAdded */ {T::kB3FuseAnimalAdded},
    };
    // FuseAnimalAdded has the value 24, so 25 rows are required. This catches a missing or extra
    // row but not two swapped ones, and an event added after FuseAnimalAdded must take its place
    // here.
    static_assert(sizeof(kChecks) / sizeof(kChecks[0]) == static_cast<std::size_t>(TutorialEvent::FuseAnimalAdded) + 1,
                  "one row per event, in the enum's order");
    const auto index = static_cast<std::size_t>(event);
    // A value outside the enum, even a negative one, becomes an index past the table and gets the
    // empty list.
    return index < std::size(kChecks) ? kChecks[index] : kNone;
}

void TutorialTriggers::raise(TutorialEvent event) {
    TutorialManager* tutorial = TutorialManager::getInstance();
    // Asked once, before the loop: if a check ends the tutorial, the event's remaining pairs are
    // still passed to the manager.
    if (!tutorial->getIsTutorialRunning()) return;
    for (const TutorialTrigger& trigger : checksOf(event))
        tutorial->checkTutorialForActiveFlag(trigger.id, trigger.branch);
}
