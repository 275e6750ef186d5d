#pragma once
// The record of player-versus-player duels and leagues: the opponent of the
// running duel and its team, the cups at stake, the last opponent search and
// opponent description, the league history, and one group value with a life
// recover base per side. The arena, league and team screens fill it from
// replies; the duel battle, the fighters and the leader skills read and buff
// it. Per-side operations take mirror: true for the opponent's side.
//
// A plain singleton: getInstance() creates it on first use and it is never
// destroyed (tests drop it with GameModeRecords::destroyForTest). It owns its
// lists and maps; getters return copies. Main thread only.

#include <cstddef>

#include "Core/Singleton.h"
#include "GameModes/AdventureGroupValue.h"
#include "engine/base/Variant.h"

class DualManager : public Singleton<DualManager> {
    friend class Singleton<DualManager>;

public:
    // An animal desc: id, experience, rarity, star, equipment 0-2, skills
    // 0-3, rage skill, slot materials 0-3, UniqueID.
    static constexpr std::size_t kAnimalDescLength = 17;

    virtual ~DualManager() = default;

    virtual bool getRunningDual() const { return _running; }
    virtual void setRunningDual(bool running) { _running = running; }
    virtual AdventureGroupValue getNormalGroupValue() const { return _groupValues[0]; }
    virtual void setNormalGroupValue(const AdventureGroupValue& value) { _groupValues[0] = value; }
    virtual AdventureGroupValue getMirrorGroupValue() const { return _groupValues[1]; }
    virtual void setMirrorGroupValue(const AdventureGroupValue& value) { _groupValues[1] = value; }

    // No cups at stake, no opponent, not running, group values reset, the
    // daily quests' battle counters cleared.
    void resetDualManager();
    // Both group values to their defaults and both life recover bases 0.
    void resetGroupValue();

    // --- the running duel
    void setLoseCup(int cups) { _loseCup = cups; }
    int getLoseCup() const { return _loseCup; }
    // The opponent's user id; -1 none.
    void setDuelUserID(int userID) { _duelUserID = userID; }
    int getDuelUserID() const { return _duelUserID; }
    // The opponent's team: the desc's "petlist" in battle order. Descs
    // shorter than 17 are skipped with a log line; no "petlist" gives an
    // empty team.
    void setupDualByDesc(const engine::VariantMap& desc);
    engine::VariantList getDualTarget() const { return _duelTarget; }
    // Sorts a team of animal descs in place into battle order (AnimalDescSort).
    void bubbleSortGroup(engine::VariantList& team) const;

    // --- hub replies
    // The last opponent description (the opponent info dialog reads it).
    void setDuelInfoDesc(const engine::VariantMap& desc) { _duelInfoDesc = desc; }
    engine::VariantMap getDuelInfoDesc() const { return _duelInfoDesc; }
    // The opponents of the last search, maps with "userid".
    void setDuelSearchResult(const engine::VariantList& result) { _searchResult = result; }
    // The first offered opponent with that "userid"; empty when none.
    engine::VariantMap getDuelTargetByUserID(int userID) const;
    // "list1", "list2" and "list3": the last three seasons' histories.
    void setLeagueHistory(const engine::VariantMap& history) { _leagueHistory = history; }
    // Entry index of "list1", "list2" or "list3" for list number 1, 2, 3; an
    // empty map for any other number or an index outside the list.
    engine::VariantMap getLeagueHistory(int listNumber, int index) const;

    // --- group values
    AdventureGroupValue getGroupValue(bool mirror) const { return _groupValues[side(mirror)]; }
    void buffGroupAirDamageRate(float value, bool mirror) { _groupValues[side(mirror)].airDamageRate += value; }
    void buffGroupStunDamageRate(float value, bool mirror) { _groupValues[side(mirror)].stunDamageRate += value; }
    void buffGroupComboAttackRate(float value, bool mirror) { _groupValues[side(mirror)].comboAttackRate += value; }
    void buffGroupComboWait(float value, bool mirror) { _groupValues[side(mirror)].comboWait += value; }
    void buffGroupRageDropRate(float value, bool mirror) { _groupValues[side(mirror)].rageDropRate += value; }
    void buffGroupLifeRecover(float value, bool mirror) { _groupValues[side(mirror)].lifeRecover += value; }
    void buffGroupInitAP(int value, bool mirror) { _groupValues[side(mirror)].initAP += value; }
    void buffGroupMaxRage(int value, bool mirror) { _groupValues[side(mirror)].maxRage += value; }
    // Adds one unit's "LifeRecover" to that side's base.
    void setupLifeRecover(float value, bool mirror) { _lifeRecoverBases[side(mirror)] += value; }
    // That side's base times its life recover rate.
    float getGroupLifeRecover(bool mirror) const;
    void setGroupAnimalTypes(const engine::VariantList& types, bool mirror);
    int getGroupCountOfAnimalType(int type, bool mirror) const;

    // The data-test start path of the scene switch; off by default.
    bool isDataTestEnable() const { return _dataTest; }
    void setDataTestEnable(bool on) { _dataTest = on; }

private:
    DualManager() = default;
    static int side(bool mirror) { return mirror ? 1 : 0; }

    float _lifeRecoverBases[2] = {0.0f, 0.0f};
    bool _dataTest = false;
    int _loseCup = 0;
    int _duelUserID = -1;
    engine::VariantList _duelTarget;
    engine::VariantMap _duelInfoDesc;
    engine::VariantMap _leagueHistory;
    engine::VariantList _searchResult;
    bool _running = false;
    AdventureGroupValue _groupValues[2];
};
