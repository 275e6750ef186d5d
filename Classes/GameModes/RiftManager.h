#pragma once
// The record of the rift: a run of 15 stages, each against another player's
// stored team, in which the remaining hit points of the player's animals
// carry over from fight to fight until the rift is reset. It holds the
// current stage, the resets left, the star result of the last rift fight, the
// player's animals' hit points by UniqueID, the current opponent and its
// team, the loot of the running fight, and one group value with a life
// recover base per side. The start-up loads the hit points (MSG_RIFT_TEAM_INFO),
// the rift page the opponent (MSG_RIFT_INFO), the fight start the loot
// (MSG_ENTER_RIFT); the rift battle reads and writes the rest. Per-side
// operations take mirror: true for the opponent's side. Hit points are
// percent of the animal's maximum (100 full, 0 fallen).
//
// An engine node that is never placed in a scene: getInstance() constructs
// it on first use without running init, and it is never destroyed (tests
// drop it with GameModeRecords::destroyForTest). It owns its lists; getters
// return copies. Main thread only.
//
// An enemy or loot index outside its list is a failed assertion that reads
// -1 (an empty desc, false) and writes nothing.

#include <cstddef>
#include <string>

#include "Core/Singleton.h"
#include "GameModes/AdventureGroupValue.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

class RiftManager : public engine::Node, public Singleton<RiftManager> {
public:
    static constexpr int kStageCount = 15;
    static constexpr int kFullHp = 100;
    // The lowest animal level the rift team admits.
    static constexpr int kMinRiftLevel = 19;
    // An enemy entry: the animal desc (0-16), the leader flag (17), the hit
    // points (18) and the entry's place in the server's list (19).
    static constexpr std::size_t kEnemyEntryLength = 20;
    static constexpr std::size_t kServerEnemyLength = 19;

    RiftManager();
    ~RiftManager() override = default;

    // The engine node's init, not run by getInstance: not running, no
    // stage, no resets.
    bool init() override;

    virtual bool getIsRuningRift() const { return _running; }
    virtual void setIsRuningRift(bool running) { _running = running; }
    // 0..14 the stage reached, 15 or more finished, -1 not loaded.
    virtual int getCurrentStageID() const { return _currentStageID; }
    virtual void setCurrentStageID(int stage) { _currentStageID = stage; }
    virtual int getLeftResetCount() const { return _leftResetCount; }
    virtual void setLeftResetCount(int count) { _leftResetCount = count; }
    // 3 less the own animals lost, at least 1; -1 none.
    virtual int getRiftStar() const { return _riftStar; }
    virtual void setRiftStar(int stars) { _riftStar = stars; }
    virtual AdventureGroupValue getNormalGroupValue() const { return _groupValues[0]; }
    virtual void setNormalGroupValue(const AdventureGroupValue& value) { _groupValues[0] = value; }
    virtual AdventureGroupValue getMirrorGroupValue() const { return _groupValues[1]; }
    virtual void setMirrorGroupValue(const AdventureGroupValue& value) { _groupValues[1] = value; }

    // Not running, no star result, group values reset.
    void resetRiftManager();
    // Both group values to their defaults and both life recover bases 0.
    void resetGroupValue();

    // --- the player's animals
    // The reply of MSG_RIFT_TEAM_INFO: "list" of [UniqueID, hit points]
    // pairs replaces the stored ones; shorter pairs are skipped with a log
    // line.
    void loadTeamRiftInfo(const engine::VariantMap& reply);
    // Every animal back to full (after a rift reset).
    void resetTeamRiftInfo();
    // An animal without an entry is at full hit points and gets one.
    int getPlayerAnimalHpByUniqueID(int uniqueID);
    // Nothing for an animal without an entry.
    void setPlayerAnimalHp(int hp, int uniqueID);
    int getMinRiftLevel() const { return kMinRiftLevel; }

    // --- the opponent
    // The reply of MSG_RIFT_INFO: "stageid" and "reset"; below stage 15 also
    // "userid", "nickname", "userexp" and "petlist" (19-int rows: desc,
    // leader flag, hit points), each row stored with its place in the list
    // and the team put in battle order. From stage 15 on the team is empty
    // and the opponent's id, name and experience keep their values. Rows
    // shorter than 19 are skipped with a log line; the others keep their
    // place as rift id.
    void loadEnemyTeamRiftInfo(const engine::VariantMap& reply);
    // The duel order (AnimalDescSort) with negative animal ids last.
    void bubbleSortGroup(engine::VariantList& team) const;
    int getEnemyID() const { return _enemyID; }
    std::string getEnemyName() const { return _enemyName; }
    int getEnemyExp() const { return _enemyExp; }
    int getEnemyAnimalCount() const { return static_cast<int>(_enemyTeam.size()); }
    engine::VariantList getEnemyAnimalDescByIndex(int index) const;
    int getEnemyAnimalIDByIndex(int index) const { return enemyElement(index, 0, __func__); }
    int getEnemyAnimalExpByIndex(int index) const { return enemyElement(index, 1, __func__); }
    int getEnemyAnimalRareByIndex(int index) const { return enemyElement(index, 2, __func__); }
    int getEnemyAnimalStarByIndex(int index) const { return enemyElement(index, 3, __func__); }
    int getEnemyAnimalEquip0ByIndex(int index) const { return enemyElement(index, 4, __func__); }
    int getEnemyAnimalEquip1ByIndex(int index) const { return enemyElement(index, 5, __func__); }
    int getEnemyAnimalEquip2ByIndex(int index) const { return enemyElement(index, 6, __func__); }
    int getEnemyAnimalSkill0ByIndex(int index) const { return enemyElement(index, 7, __func__); }
    int getEnemyAnimalSkill1ByIndex(int index) const { return enemyElement(index, 8, __func__); }
    int getEnemyAnimalSkill2ByIndex(int index) const { return enemyElement(index, 9, __func__); }
    int getEnemyAnimalSkill3ByIndex(int index) const { return enemyElement(index, 10, __func__); }
    int getEnemyRageSkillByIndex(int index) const { return enemyElement(index, 11, __func__); }
    int getEnemyAnimalRune0ByIndex(int index) const { return enemyElement(index, 12, __func__); }
    int getEnemyAnimalRune1ByIndex(int index) const { return enemyElement(index, 13, __func__); }
    int getEnemyAnimalRune2ByIndex(int index) const { return enemyElement(index, 14, __func__); }
    int getEnemyAnimalRune3ByIndex(int index) const { return enemyElement(index, 15, __func__); }
    int getEnemyAnimalHpByIndex(int index) const { return enemyElement(index, 18, __func__); }
    int getEnemyAnimalRiftIDByIndex(int index) const { return enemyElement(index, 19, __func__); }
    bool isEnemyAnimalLeaderByIndex(int index) const { return enemyElement(index, 17, __func__) == 1; }
    void setEnemyAnimalHp(int hp, int index);

    // --- the loot of the running fight
    // The reply of MSG_ENTER_RIFT: "riftloot" of [item id, count] pairs
    // becomes the loot; shorter pairs are skipped with a log line.
    void setupRiftByDesc(const engine::VariantMap& reply);
    int getRiftLootCount() const { return static_cast<int>(_riftLoot.size()); }
    int getRiftLootIDByIndex(int index) const { return lootValue(index, "ChestID", __func__); }
    int getRiftLootNumByIndex(int index) const { return lootValue(index, "ChestMaxNum", __func__); }
    // Summed counts of the entries whose item is a chest ("LootBox") or gold
    // ("LootGold").
    int getRiftLootChestCount() const;
    int getRiftLootGoldCount() const;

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
    void setupLifeRecover(float value, bool mirror) { _lifeRecoverBases[side(mirror)] += value; }
    float getGroupLifeRecover(bool mirror) const;
    void setGroupAnimalTypes(const engine::VariantList& types, bool mirror);
    int getGroupCountOfAnimalType(int type, bool mirror) const;

private:
    static int side(bool mirror) { return mirror ? 1 : 0; }
    int enemyElement(int index, std::size_t element, const char* caller) const;
    int lootValue(int index, const char* key, const char* caller) const;
    int lootCountOfClass(const std::string& itemClass) const;

    engine::VariantList _teamRiftInfo;
    engine::VariantList _enemyTeam;
    engine::VariantList _riftLoot;
    int _enemyID = 0;
    std::string _enemyName;
    int _enemyExp = 0;
    float _lifeRecoverBases[2] = {0.0f, 0.0f};
    bool _running = false;
    int _currentStageID = -1;
    int _leftResetCount = 0;
    int _riftStar = -1;
    AdventureGroupValue _groupValues[2];
};
