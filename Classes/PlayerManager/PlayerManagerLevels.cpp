/*
 * Keeps star counts, event draw settings and tutorial steps, and derives player and VIP levels
 * from running experience totals. Stars sit in maps keyed by the decimal text of the stage key.
 * Levels are not stored here: each query works them out again from the threshold tables through
 * shared helpers, so a new experience total shows in the next call.
 */
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/PlayerManagerHelpers.h"

using namespace playerstate;

// =========================================================================
// Stars, draws, tutorial, teams
// =========================================================================

void PlayerManager::setLevelStar(int stageKey, int stars) { _stageStars[engine::formatText("%d", stageKey)] = stars; }
// Overwrites without comparing, so a lower count replaces a higher one.
void PlayerManager::setEliteStar(int stageKey, int stars) { _eliteStars[engine::formatText("%d", stageKey)] = stars; }
// Has to build the key with the same "%d" format as the setter; stage 12 is stored under "12".
int PlayerManager::getLevelStar(int stageKey) const {
    return lookup(_stageStars, engine::formatText("%d", stageKey)).asInt();
}
int PlayerManager::getEliteStar(int stageKey) const {
    return lookup(_eliteStars, engine::formatText("%d", stageKey)).asInt();
}

// A disabled event forces cost and picture to 0, whatever the reply carries for them.
void PlayerManager::setEventDrawInfo(VariantMap reply) {
    _eventDrawEnabled = lookup(reply, "enable").asBool();
    _eventDrawCost = _eventDrawEnabled ? intOf(reply, "jewel") : 0;
    _eventDrawPictureID = _eventDrawEnabled ? intOf(reply, "pictureid") : 0;
    // The reply's whole list becomes one element, so readers find it at index 0 rather than spread
    // over the vector.
    _vipDrawTodayList.clear();
    _vipDrawTodayList.push_back(lookup(reply, "today_list"));
    _vipDrawWeekList.clear();
    _vipDrawWeekList.push_back(lookup(reply, "week_list"));
}

// An index outside the list gives 0, which a caller cannot tell from a stored step 0.
int PlayerManager::getPlayerTutorialStep(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _tutorialSteps.size()) {
        ENGINE_WARN("getPlayerTutorialStep: no step %d of %zu", index, _tutorialSteps.size());
        return 0;
    }
    return _tutorialSteps[static_cast<std::size_t>(index)].asInt();
}

// The value comes first and the index second. The list never grows here; an index equal to its
// size is refused.
void PlayerManager::setPlayerTutorialStep(int value, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= _tutorialSteps.size()) {
        ENGINE_WARN("setPlayerTutorialStep: no step %d of %zu", index, _tutorialSteps.size());
        return;
    }
    _tutorialSteps[static_cast<std::size_t>(index)] = value;
}

VariantList PlayerManager::getGroupList(int team) const { return elementAt(_teamList, team).asList(); }

// =========================================================================
// Player level, VIP
// =========================================================================

int PlayerManager::getPlayerLevelByExp(int exp) const { return thresholdLevel(*playerExpTable(), "PlayerExp", exp); }
int PlayerManager::getPlayerCurrentLevelExpByExp(int exp) const {
    return insideLevel(*playerExpTable(), "PlayerExp", exp);
}
int PlayerManager::getPlayerNextExpByExp(int exp) const { return toNextLevel(*playerExpTable(), "PlayerExp", exp); }
// The level is used directly as the row index, so the order of the table's rows matters.
int PlayerManager::getPlayerMaxEnergyByLevel(int level) const {
    return elementAt(*playerExpTable(), level).at("PlayerMaxEnergy").asInt();
}

int PlayerManager::getVipLevel() const { return thresholdLevel(*vipTable(), "VipExp", _vipExp); }
// The empty check must come first, because back() on an empty table is undefined. If the last row
// asks for 5000, then 5000 counts as max and 4999 does not.
bool PlayerManager::isVipMax() const {
    if (vipTable()->empty()) return false;
    return _vipExp >= vipTable()->back().at("VipExp").asInt();
}
int PlayerManager::getVipCurrentExp() const { return insideLevel(*vipTable(), "VipExp", _vipExp); }
int PlayerManager::getVipNextExp() const { return toNextLevel(*vipTable(), "VipExp", _vipExp); }
int PlayerManager::getMaxSkillPointsNum() const {
    return elementAt(*vipTable(), getVipLevel()).at("SkillPointsNum").asInt();
}
