/*
 * Checks which reminders the game asks the host to schedule, with their times, ids and repeat
 * flags, and that they can be cancelled. The fixture puts the player into a known state,
 * scheduleNotify or cancelAllNotify runs, and the tests read the arguments of the recorded
 * addNotify calls or the simulated phone's list of scheduled notifications. The player's times,
 * the four account switches and the scene manager's permission together decide how many calls are
 * made. The last test starts from the host's side, through a posted native.
 */
#include "Platform/LocalNotification.h"
#include "Platform/LocalNotificationManagerAndroid.h"
#include "PlatformFixture.h"

namespace {

using host::ScheduledNotification;

class Reminders : public PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        arrange();
    }
    // Kept apart from SetUp so that table cases can return to the same start between passes. It
    // resets the player, switches, permission and records, but it doesn't bring back a host method
    // that a case removed.
    void arrange() {
        scenes->setCanLocalNotify(true);
        switches(true, true, true, true);
        // 600 s until the stamina is full, skill points full, three refreshes.
        player->setPlayerEnergy(player->getPlayerMaxEnergy() - 1);
        // The 600 seconds are set directly, next to an energy one below the maximum, so the
        // expected delay doesn't depend on the recovery rate.
        player->setPlayerEnergyTime(600);
        player->setSkillPoint(player->getMaxSkillPointsNum());
        // Position gives the meaning: lunch, dinner, midnight. The same three values serve the
        // free energy and the black market reminders.
        player->getRefreshTimeArray() = engine::VariantList{100, 200, 300};
        host.clearRecords();
        app.log().clear();
    }
    void switches(bool energy, bool skill, bool reward, bool market) {
        account->setEnergyFullNotify(energy);
        account->setSkillPointFullNotify(skill);
        account->setEnergyRewardNotify(reward);
        account->setBlackMarketRefreshNotify(market);
    }
    std::vector<host::HostArgs> added() const {
        std::vector<host::HostArgs> args;
        for (const host::HostCall& call : host.callsTo("addNotify")) args.push_back(call.args);
        return args;
    }
    // Builds the argument list in the order addNotify takes it, with the id at index 3.
    static host::HostArgs notify(const char* key, const char* text, int seconds, int id, int repeat) {
        return {host::HostValue(key), host::HostValue(text), host::HostValue(seconds), host::HostValue(id),
                host::HostValue(repeat)};
    }
};

const char* kMarket = "The black market has new goods.";

// Seven calls are expected: one for energy, three for free energy and three for the market. Id 1
// belongs to the skill points, which are full here, so it is skipped. Refresh times pass through
// unchanged as delays and repeat, while the energy reminder does not.
TEST_F(Reminders, LeavingTheGameSchedulesEachReminderAtItsTime) {
    ASSERT_EQ(player->getPlayerEnergyTotalTime(), 600);
    ASSERT_EQ(player->getPlayerTotalSkillPointTime(), 0);
    LocalNotification* reminders = LocalNotification::getInstance();
    EXPECT_NE(dynamic_cast<LocalNotificationManagerAndroid*>(reminders), nullptr);
    EXPECT_TRUE(app.log().contains("ok: init LocalNotificationManagerAndroid!"));
    reminders->scheduleNotify();
    EXPECT_EQ(added(),
              (std::vector<host::HostArgs>{
                  notify("EnergyNotify", "Your energy is full. Time for an adventure!", 600, 0, 0),
                  notify("LunchEnergyNotify", "Lunch is served: collect your free energy!", 100, 2, 1),
                  notify("DinnerEnergyNotify", "Dinner is served: collect your free energy!", 200, 3, 1),
                  notify("MidnightEnergyNotify", "A midnight snack awaits: collect your free energy!", 300, 4, 1),
                  notify("LunchBlackMarketNotify", kMarket, 100, 5, 1),
                  notify("DinnerBlackMarketNotify", kMarket, 200, 6, 1),
                  notify("MidnightBlackMarketNotify", kMarket, 300, 7, 1),
              }));
    EXPECT_EQ(platform.scheduledNotifications().size(), 7u);
    EXPECT_TRUE(app.log().contains("call method addNotyfy!"));
}

TEST_F(Reminders, SkillPointsBelowTheMaximumAreRemindedOnce) {
    player->setSkillPoint(player->getMaxSkillPointsNum() - 1);
    player->setNextFreeSkillPointTime(120);
    switches(false, true, false, false);
    LocalNotification::getInstance()->scheduleNotify();
    // Guards the index into the list on the next line.
    ASSERT_EQ(added().size(), 1u);
    EXPECT_EQ(added()[0], notify("SkillPointNotify", "Your skill points are full. Train your animals!",
                                 player->getPlayerTotalSkillPointTime(), 1, 0));
}

// The counts follow from the seven of a full run. Without the energy reminder 6 remain, without
// refresh times only energy is left, and two refresh times give 1 + 2 + 2 = 5. A remaining time of
// 0 drops the energy reminder although the energy itself is still one below the maximum, and 1
// second is enough to keep it. The case that removes addNotify has to stay last, since nothing
// restores the method.
TEST_F(Reminders, NothingIsScheduledWithoutPermissionSwitchesOrTheHostMethod) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::size_t added;
        // Null when the case expects no particular log line.
        const char* line;
    } cases[] = {
        {"permission off", [&] { scenes->setCanLocalNotify(false); }, 0, nullptr},
        {"switches off", [&] { switches(false, false, false, false); }, 0, nullptr},
        {"stamina full", [&] { player->setPlayerEnergyTime(0); }, 6, nullptr},
        {"one second to full stamina", [&] { player->setPlayerEnergyTime(1); }, 7, nullptr},
        {"no refresh times", [&] { player->getRefreshTimeArray().clear(); }, 1, nullptr},
        {"two refresh times",
         [&] {
             player->getRefreshTimeArray() = engine::VariantList{100, 200};
         },
         5, nullptr},
        {"addNotify missing", [&] { platform.removeMethod(host::kEngineActivityClass, "addNotify"); }, 0,
         "call method addNotyfy is null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to run before the case's own change, which it would otherwise overwrite.
        arrange();
        c.arrange();
        LocalNotification::getInstance()->scheduleNotify();
        EXPECT_EQ(added().size(), c.added);
        if (c.line) EXPECT_TRUE(app.log().contains(c.line));
        EXPECT_FALSE(app.log().contains("without a host method"));
    }
}

TEST_F(Reminders, AShortRefreshListSchedulesTheTimesItHas) {
    std::vector<int> ids;
    player->getRefreshTimeArray() = engine::VariantList{100, 200};
    LocalNotification::getInstance()->scheduleNotify();
    for (const host::HostArgs& args : added()) ids.push_back(args[3].asInt());
    // Ids are tied to the kind of reminder and don't close up: without a third time the midnight
    // ids 4 and 7 are simply absent.
    EXPECT_EQ(ids, (std::vector<int>{0, 2, 3, 5, 6}));
}

TEST_F(Reminders, CancellingClearsWhatAnEarlierRunScheduledEvenWithEverySwitchOff) {
    LocalNotification::getInstance()->scheduleNotify();
    ASSERT_FALSE(platform.scheduledNotifications().empty());
    // Switched off only after scheduling, to show that cancelling doesn't consult the switches.
    // One stopNotify call clears the whole list.
    switches(false, false, false, false);
    LocalNotification::getInstance()->cancelAllNotify();
    EXPECT_TRUE(platform.scheduledNotifications().empty());
    EXPECT_EQ(host.callCount("stopNotify"), 1u);

    platform.removeMethod(host::kEngineActivityClass, "stopNotify");
    LocalNotification::getInstance()->cancelAllNotify();
    EXPECT_TRUE(app.log().contains("stopNotify is null"));
}

TEST_F(Reminders, TheEngineActivityCanAskForTheReminders) {
    // The native is posted to the director's main-thread queue, so the reminders appear only once
    // frames have run.
    ASSERT_TRUE(host.postNative(host::kEngineActivityClass, "scheduleNotify"));
    ASSERT_TRUE(stepUntil([&] { return !added().empty(); }));
    EXPECT_EQ(added().size(), 7u);
}

}  // namespace
