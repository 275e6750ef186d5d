/*
 * Calls the manager's once-per-second tick by hand and compares the countdowns before and after
 * it: stamina, skill points, free draws, league, refresh and event timers, and friend cool-downs.
 * Start values come from setters or a loaded status. The tick also takes a waiting stamina reply,
 * applies it and only then counts down, so values from a reply are already one second lower when
 * read. One test leaves the calls to the director's scheduler instead.
 */
#include <gtest/gtest.h>

#include "PlayerManager/EnergyChangeDelegate.h"
#include "PlayerStateFixture.h"

namespace {

// The values a tick changes that have setters.
struct Countdowns {
    // The cases below fill these by position, so the order here, in get() and in every braced list
    // has to stay the same. Each amount is followed by its own countdown.
    int energy, energyTime, skillPoints, skillPointTime, goldDraw, diamondDraw, league;
    bool operator==(const Countdowns&) const = default;
};

// Lets a failed comparison print readable values. It stands in the namespace of the struct because
// the test library finds it through the argument's type.
std::ostream& operator<<(std::ostream& out, const Countdowns& c) {
    return out << "{energy " << c.energy << "/" << c.energyTime << ", skill " << c.skillPoints << "/"
               << c.skillPointTime << ", draws " << c.goldDraw << "/" << c.diamondDraw << ", league " << c.league
               << "}";
}

class Countdown : public PlayerStateFixture {
protected:
    // Writes all seven values, so nothing is left over from the case before.
    void set(const Countdowns& c) {
        pm().setPlayerEnergy(c.energy);
        pm().setPlayerEnergyTime(c.energyTime);
        pm().setSkillPoint(c.skillPoints);
        pm().setNextFreeSkillPointTime(c.skillPointTime);
        pm().setNextFreeGoldDrawTime(c.goldDraw);
        pm().setNextFreeDrawTime(c.diamondDraw);
        pm().setLeagueTime(c.league);
    }
    Countdowns get() {
        return {pm().getPlayerEnergy(),
                pm().getPlayerEnergyTime(),
                pm().getSkillPoint(),
                pm().getNextFreeSkillPointTime(),
                pm().getNextFreeGoldDrawTime(),
                pm().getNextFreeDrawTime(),
                pm().getLeagueTime()};
    }
};

// Tells an applied reply from an ordinary tick: the tests expect a call for the former and none
// for the latter.
class CountingDelegate : public EnergyChangeDelegate {
public:
    void energyChanged() override { ++calls; }
    int calls = 0;
};

// Maximum stamina 10, maximum skill points 5, stamina cycle 360.
TEST_F(Countdown, OneTickMovesEveryValueByItsRule) {
    struct Case {
        const char* name;
        Countdowns before, after;
    };
    // In the first case the time goes from 1 to 0, which adds a point and starts the next cycle at
    // 360. The two resources differ when full: stamina sets its time to 0, skill points leave
    // theirs untouched. They also differ in the cycle, as a new skill point restarts at 300.
    // Stamina that has just become full still shows 360.
    const Case cases[] = {
        {"a stamina point falls due", {5, 1, 0, 9, 9, 9, 9}, {6, 360, 0, 8, 8, 8, 8}},
        {"a stamina point not yet", {5, 2, 0, 9, 9, 9, 9}, {5, 1, 0, 8, 8, 8, 8}},
        {"full stamina holds its time at 0", {10, 57, 5, 9, 9, 9, 9}, {10, 0, 5, 9, 8, 8, 8}},
        {"stamina above the maximum is kept", {12, 30, 5, 9, 9, 9, 9}, {12, 0, 5, 9, 8, 8, 8}},
        {"time 0 below the maximum adds at once", {9, 0, 5, 9, 9, 9, 9}, {10, 360, 5, 9, 8, 8, 8}},
        {"full skill points keep their time", {10, 0, 5, 120, 9, 9, 9}, {10, 0, 5, 120, 8, 8, 8}},
        {"the last skill point comes", {10, 0, 4, 1, 9, 9, 9}, {10, 0, 5, 300, 8, 8, 8}},
        {"skill points count down", {10, 0, 3, 100, 9, 9, 9}, {10, 0, 3, 99, 8, 8, 8}},
        {"draws and league stop at 0", {10, 0, 5, 9, 1, 0, 1}, {10, 0, 5, 9, 0, 0, 0}},
        {"draws and league count from 2", {10, 0, 5, 9, 2, 3, 2}, {10, 0, 5, 9, 1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set(c.before);
        // The elapsed time passed is 0 and the values still move by one: a tick counts as one
        // second per call, whatever its argument says.
        pm().managerCheck(0.0f);
        EXPECT_EQ(get(), c.after);
    }
}

TEST_F(Countdown, StaminaCycleOfZeroAddsAPointEveryTickBelowTheMaximum) {
    // Each new cycle starts at 0 and is due again at the next tick, so two ticks lead from 7 to 9,
    // still below the maximum of 10.
    setConstants({{"STAMINA_ADD_CYCLE", 0}});
    set({7, 0, 5, 9, 9, 9, 9});
    pm().managerCheck(0.0f);
    pm().managerCheck(0.0f);
    EXPECT_EQ(pm().getPlayerEnergy(), 9);
}

TEST_F(Countdown, RefreshTimersWrapToTheNextDayAndEventTimersStopAtZero) {
    // A refresh timer that reaches 0, or is there already, starts again at 86400, the seconds of a
    // day. The event times 1, 2, 0, 3 become 0, 1, 0, 2, and an event is on while its time is
    // above 0.
    loadStatus({{"timer_array", VariantList{1, 0, 5}}, {"eventtime", VariantList{1, 2, 0, 3}}});
    pm().managerCheck(0.0f);
    EXPECT_EQ(pm().getRefreshTimeArray(), (VariantList{86400, 86400, 4}));
    EXPECT_FALSE(pm().isMarketEvent());
    EXPECT_TRUE(pm().isLevelEvent());
    EXPECT_FALSE(pm().isSummoneEvent());
    EXPECT_TRUE(pm().isIAPEvent());
    // Now the level event's remaining second runs out, and the wrapped refresh timers count on as
    // usual.
    pm().managerCheck(0.0f);
    EXPECT_FALSE(pm().isLevelEvent());
    EXPECT_EQ(pm().getRefreshTimeArray(), (VariantList{86399, 86399, 3}));
}

TEST_F(Countdown, FriendAndFacebookCoolDownsCountToZeroButPartnersDoNot) {
    // The second friend starts at 0 to show that a finished cool-down does not turn negative.
    pm().setupFriendList({VariantMap{{"userid", 1}, {"time", 2}}, VariantMap{{"userid", 2}, {"time", 0}}});
    pm().setupFacebookFriendList({VariantMap{{"userid", 3}, {"serverid", 1}, {"time", 1}}});
    pm().setupRandomFriendList({VariantMap{{"userid", 4}, {"time", 5}}});
    pm().managerCheck(0.0f);
    EXPECT_EQ(pm().getFriendList()[0].at("time").asInt(), 1);
    EXPECT_EQ(pm().getFacebookFriendList()[0].at("time").asInt(), 0);
    pm().managerCheck(0.0f);
    pm().managerCheck(0.0f);
    // Three ticks have passed for a cool-down of 2, so the last one had to stop at 0.
    EXPECT_EQ(pm().getFriendList()[0].at("time").asInt(), 0);
    EXPECT_EQ(pm().getFriendList()[1].at("time").asInt(), 0);
    EXPECT_EQ(pm().getFacebookFriendList()[0].at("time").asInt(), 0);
    EXPECT_EQ(pm().getRandomFriendList()[0].at("time").asInt(), 5);
}

TEST_F(Countdown, TheDirectorsSchedulerTicksOncePerSecondFromConstruction) {
    // The manager is built on first use; without this call it would not exist during the three
    // seconds and the draws would still read 86400.
    pm();  // start values: both draws at 86400
    _app.stepSeconds(3);
    EXPECT_EQ(pm().getNextFreeGoldDrawTime(), 86397);
    EXPECT_EQ(pm().getNextFreeDrawTime(), 86397);
}

TEST_F(Countdown, SecondsUntilFull) {
    struct Case {
        int energy, energyTime, skillPoints, skillPointTime, energyTotal, skillTotal;
    };
    // The first missing point takes the running time, each further one a whole cycle. With 7 of 10
    // stamina that is 30 + 2 * 360 = 750, and with 3 of 5 skill points 100 + 300 = 400. When full,
    // stamina still returns its stored 30, while skill points return 0 even with 100 stored.
    for (const Case& c : {Case{7, 30, 3, 100, 30 + 2 * 360, 100 + 300}, Case{9, 30, 4, 100, 30, 100},
                          Case{10, 30, 5, 100, 30, 0}, Case{11, 0, 6, 100, 0, 0}}) {
        SCOPED_TRACE(c.energy);
        set({c.energy, c.energyTime, c.skillPoints, c.skillPointTime, 0, 0, 0});
        EXPECT_EQ(pm().getPlayerEnergyTotalTime(), c.energyTotal);
        EXPECT_EQ(pm().getPlayerTotalSkillPointTime(), c.skillTotal);
    }
}

TEST_F(Countdown, StaminaReplyIsAppliedFirstAndCountedInTheSameTick) {
    CountingDelegate delegate;
    pm().energyChangeDelegate = &delegate;
    pm().askEnergy();  // no connection: not sent, but the reply below answers it
    queueReply(MSG_ASK_ENERGY, R"({"energy":3,"energytime":100,"skillpoint":2,"skillcd":50,"timer_array":[10,20,30]})");
    pm().managerCheck(0.0f);
    // Stamina itself stays at 3, as its time of 100 only drops to 99; every countdown of the reply
    // has lost one second in the same tick.
    EXPECT_EQ(get().energy, 3);
    EXPECT_EQ(get().energyTime, 99);
    EXPECT_EQ(get().skillPoints, 2);
    EXPECT_EQ(get().skillPointTime, 49);
    EXPECT_EQ(pm().getRefreshTimeArray(), (VariantList{9, 19, 29}));
    EXPECT_EQ(delegate.calls, 1);
    pm().managerCheck(0.0f);  // taken once
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_EQ(get().energy, 3);
}

TEST_F(Countdown, StaminaReplyWithAnErrorOrNothingInItAppliesNothing) {
    CountingDelegate delegate;
    pm().energyChangeDelegate = &delegate;
    set({5, 50, 2, 50, 0, 0, 0});
    pm().askEnergy();
    // The reply also carries an energy of 9, which must be ignored: the error number decides, and
    // it is passed on to the scene.
    queueReply(MSG_ASK_ENERGY, R"({"errno":307,"energy":9})");
    pm().managerCheck(0.0f);
    ASSERT_EQ(scene.fatals.size(), 1u);
    EXPECT_EQ(scene.fatals[0], std::make_pair(FATAL_DIALOG_NUMBER, 307));
    queueReply(MSG_ASK_ENERGY, "{}");
    pm().managerCheck(0.0f);
    // Both ticks still counted although neither reply was applied, which takes the two times from
    // 50 to 48.
    EXPECT_EQ(get(), (Countdowns{5, 48, 2, 48, 0, 0, 0}));
    EXPECT_EQ(delegate.calls, 0);
}

TEST_F(Countdown, StaminaReplyWithErrnoZeroIsASuccess) {
    pm().askEnergy();
    // Having the errno key is not an error in itself, only a value other than 0 is. The timer list
    // may be shorter than usual: its single entry is kept and counted from 5 to 4.
    queueReply(MSG_ASK_ENERGY,
               R"({"errno":0,"energy":4,"energytime":20,"skillpoint":1,"skillcd":30,"timer_array":[5]})");
    pm().managerCheck(0.0f);
    EXPECT_TRUE(scene.fatals.empty());
    EXPECT_EQ(get().energy, 4);
    EXPECT_EQ(get().energyTime, 19);
    EXPECT_EQ(pm().getRefreshTimeArray(), (VariantList{4}));
}

// The host may ask for the check before this process asked anything (or the
// ask came from an earlier manager): the reply is taken all the same.
TEST_F(Countdown, AStaminaReplyThatArrivesBeforeAnyAskIsTakenByTheNextTick) {
    CountingDelegate delegate;
    pm().energyChangeDelegate = &delegate;
    queueReply(MSG_ASK_ENERGY, R"({"energy":6,"energytime":40,"skillpoint":3,"skillcd":70,"timer_array":[]})");
    pm().managerCheck(0.0f);
    EXPECT_EQ(get().energy, 6);
    EXPECT_EQ(get().energyTime, 39);
    EXPECT_EQ(delegate.calls, 1);
    EXPECT_FALSE(zq_sockets::singleton().new_msg(MSG_ASK_ENERGY)) << "nothing stays queued";
}

TEST_F(Countdown, AskingForStaminaSendsItsRequestWithoutWaiting) {
    connectFacade();
    pm().askEnergy();
    message parked;
    // The request is read back from the queue of messages that could not be sent. Its body is a
    // JSON null, so it carries no parameters.
    ASSERT_TRUE(zq_sockets::singleton().get_msg_of_send_error(parked));
    EXPECT_EQ(parked.get_id(), static_cast<uint32_t>(MSG_ASK_ENERGY));
    EXPECT_EQ(parked.body_text(), "null\n");
}

}  // namespace
