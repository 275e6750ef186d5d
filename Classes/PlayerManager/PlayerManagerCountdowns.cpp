/*
 * Runs the player's timers: stamina and skill points refill over time, event timers run down to 0,
 * and the refresh timers start over. managerCheck is the tick; it first takes in a waiting server
 * reply through applyEnergyReply, then advances the counters by one second, so fresh server values
 * already count down in the same tick. The two total-time getters read that state to tell how long
 * a complete refill takes.
 */
#include <algorithm>

#include "Core/DataManager.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/PlayerManagerHelpers.h"

using namespace playerstate;

// =========================================================================
// Stamina, skill points and countdowns
// =========================================================================

namespace {

constexpr int kSkillPointCycle = 300;
constexpr int kDailyWrap = 86400;

// Counts a timer down to 0 and holds it there.
void countDownToZero(int& seconds) { seconds = seconds >= 2 ? seconds - 1 : 0; }

void countDownCoolDowns(VariantList& entries) {
    for (Variant& entry : entries) {
        if (!entry.isMap()) continue;
        Variant& time = entry.asMutableMap()["time"];
        if (time.asInt() >= 1) time = time.asInt() - 1;
    }
}

int staminaCycle() { return DataManager::getInstance()->getConstantParam("STAMINA_ADD_CYCLE").asInt(); }

}  // namespace

// An assigned _net takes precedence over the shared instance.
NetManager& PlayerManager::net() const { return _net ? *_net : *NetManager::getInstance(); }

void PlayerManager::askEnergy() { net().sendMessage(MSG_ASK_ENERGY); }

void PlayerManager::applyEnergyReply(const VariantMap& reply) {
    // errno 0 is the server's way of saying success.
    if (const int error = intOf(reply, "errno")) {
        raiseFatalError(error);
        return;
    }
    // An empty reply carries no values, so it must not overwrite the counters.
    if (reply.empty()) return;
    _energy = intOf(reply, "energy");
    _energyTime = intOf(reply, "energytime");
    _skillPoint = intOf(reply, "skillpoint");
    _skillPointTime = intOf(reply, "skillcd");
    _refreshTimers = lookup(reply, "timer_array").asList();
    if (energyChangeDelegate) energyChangeDelegate->energyChanged();
}

void PlayerManager::managerCheck(float) {
    // Every tick: a reply may be queued before this manager asked anything.
    if (net().newMessage(MSG_ASK_ENERGY) == 1 && net().receieveMessage(MSG_ASK_ENERGY) == 1) {
        const VariantMap reply = net().getReceieveBody();  // the facade's copy goes with the next take
        applyEnergyReply(reply);
    }

    if (_energy >= getPlayerMaxEnergy()) {
        _energyTime = 0;
    } else {
        const int before = _energyTime;
        _energyTime -= 1;
        // before is the value ahead of the decrement: at 1 or below the wait is over, so one point
        // is added and a new cycle starts.
        if (before <= 1) {
            _energy += 1;
            _energyTime = staminaCycle();
        }
    }

    countDownToZero(_freeGoldDrawTime);
    countDownToZero(_freeDiamondDrawTime);

    const int maxSkillPoints = getMaxSkillPointsNum();
    if (_skillPoint < maxSkillPoints) {
        const int before = _skillPointTime;
        _skillPointTime -= 1;
        if (before <= 1) {
            _skillPointTime = kSkillPointCycle;
            _skillPoint = std::min(_skillPoint + 1, maxSkillPoints);
        }
    }

    countDownToZero(_leagueTime);
    countDownToZero(_marketEventTime);
    countDownToZero(_levelEventTime);
    countDownToZero(_summonEventTime);
    countDownToZero(_purchaseEventTime);

    countDownCoolDowns(_friendList);
    countDownCoolDowns(_facebookFriendList);

    for (Variant& timer : _refreshTimers) {
        const int seconds = timer.asInt();
        // Unlike the timers above, these never rest at 0: after 1 comes 86400.
        timer = seconds >= 2 ? seconds - 1 : kDailyWrap;
    }
}

// The running timer covers the first missing point and each further one costs a whole cycle: 3
// missing, 40 left and a cycle of 360 give 40 + 2 * 360 = 760.
int PlayerManager::getPlayerEnergyTotalTime() const {
    const int missing = getPlayerMaxEnergy() - _energy;
    if (missing <= 1) return _energyTime;
    return _energyTime + (missing - 1) * staminaCycle();
}

// With 3 points missing and 100 left this gives 100 + 2 * 300 = 700; at the maximum it is 0.
int PlayerManager::getPlayerTotalSkillPointTime() const {
    const int missing = getMaxSkillPointsNum() - _skillPoint;
    if (missing <= 0) return 0;
    return _skillPointTime + (missing - 1) * kSkillPointCycle;
}
