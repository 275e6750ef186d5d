#pragma once
// The record of the adventure-kind level being prepared or fought: normal
// and elite stages, material and event stages and tutorial levels. The stage
// and team screens and the tutorial fill it before the battle starts; the
// battle builds each area's enemy side from it, draws loot from its pool,
// buffs its group value and carries the player's remaining life from area to
// area; the result reads ids, stars and loot totals back.
//
// A plain singleton: getInstance() creates it on first use and it is never
// destroyed (tests drop it with GameModeRecords::destroyForTest). It owns its
// lists and maps; getters return copies. The level file is read from the
// table cache at each use and never kept. Main thread only.
//
// Positions are 0..4; a position outside is a failed assertion that reads 0
// and writes nothing.

#include <string>

#include "Core/Singleton.h"
#include "GameModes/AdvCondition.h"
#include "GameModes/AdventureGroupValue.h"
#include "GameModes/CollectedLoot.h"
#include "GameModes/LevelLootBase.h"
#include "GameModes/StageType.h"
#include "engine/base/Variant.h"

class AdventureManager : public Singleton<AdventureManager> {
    friend class Singleton<AdventureManager>;

public:
    static constexpr int kPositionCount = 5;
    static constexpr const char* kAdvIndexTable = "AdvIndex.plist";
    static constexpr const char* kBossEventClass = "AdvEventBoss";
    // Elite worlds are stored in the settings as world + 100.
    static constexpr int kEliteWorldOffset = 100;
    // The team number of tutorial levels.
    static constexpr int kTutorialGroupID = -100;

    virtual ~AdventureManager() = default;

    // --- running flags and back targets (where the result returns; -1 none)
    virtual bool getIsRunningAdventure() const { return _running; }
    virtual void setIsRunningAdventure(bool running) { _running = running; }
    // The player's choice of automatic battle for this level; survives every
    // reset and is stored nowhere by the record itself.
    virtual bool getEnableAutoBattle() const { return _enableAutoBattle; }
    virtual void setEnableAutoBattle(bool on) { _enableAutoBattle = on; }
    virtual int getAdvBackMaterialID() const { return _backMaterialID; }
    virtual void setAdvBackMaterialID(int id) { _backMaterialID = id; }
    virtual int getAdvBackEquipID() const { return _backEquipID; }
    virtual void setAdvBackEquipID(int id) { _backEquipID = id; }
    virtual int getAdvBackStageID() const { return _backStageID; }
    virtual void setAdvBackStageID(int id) { _backStageID = id; }
    virtual AdventureGroupValue getGroupValue() const { return _groupValue; }
    virtual void setGroupValue(const AdventureGroupValue& value) { _groupValue = value; }

    // --- the level (stage key world * 10000 + stage * 100 + level)
    void setupAdvWorldID(int world) { _worldID = world; }
    int getAdvWorldID() const { return _worldID; }
    void setupAdvStageID(int stage) { _stageID = stage; }
    int getAdvStageID() const { return _stageID; }
    void setupAdvLevelID(int level) { _levelID = level; }
    int getAdvLevelID() const { return _levelID; }
    void setupAdvStageType(StageType type) { _stageType = type; }
    StageType getAdvStageType() const { return _stageType; }
    // Takes effect on the group value at the next reset.
    void setupAdvCondition(AdvCondition condition) { _condition = condition; }
    AdvCondition getAdvCondition() const { return _condition; }
    // The player's team number (kTutorialGroupID for tutorial levels).
    void setupAdvGroupID(int group) { _groupID = group; }
    int getAdvGroupID() const { return _groupID; }
    // The assisting friend's entry (a friend-list entry with "petdesc");
    // empty when none.
    void setupAdvFriendDesc(const engine::VariantMap& desc) { _friendDesc = desc; }
    const engine::VariantMap& getAdvFriendDesc() const { return _friendDesc; }
    bool isFacebookFriend() const { return _friendDesc.count("facebook") != 0; }

    // The level file of a stage type: "Level%d_%d_%d.plist" (world, stage,
    // level), "EliteLevel%d_%d_%d.plist", "QuestLevel%d_%d.plist" (stage,
    // level), "EventLevel%d_%d.plist", "TutorialLevel_%d.plist" (level); ""
    // for any other type.
    static std::string getLevelFileName(int stageType, int world, int stage, int level);

    // --- areas: the steps of the level file's "EventList", in order
    int getSaveAreaID() const { return _saveAreaID; }
    // Enters an area and marks the adventure running.
    void setupAreaID(int step);
    void setMaxAreaCount(int count) { _maxAreaCount = count; }
    int getMaxAreaCount() const { return _maxAreaCount; }
    // Loads the current step: the mirror group, level, skill, loot and
    // health-ball lists, the boss dialog (-1 without "BossDialogID"), full
    // mirror life (the player's life carries over) and the music: boss music
    // on an "AdvEventBoss" step, else world music 0 on a material stage, else
    // the current world's (elite worlds less 100). A step index outside the
    // list loads nothing (mirror group -1, empty lists, no music) with a log
    // line.
    void setupBattleStatus();
    // True unless another area follows (an empty list answers false).
    bool isCurrentAreaLast() const;
    // Moves to the next area; true when it exists.
    bool addAdvStep();

    // --- the current area's enemy side
    void setBattleMirrorGroupID(int group) { _mirrorGroupID = group; }
    int getBattleMirrorGroupID() const { return _mirrorGroupID; }
    const engine::VariantList& getBattleMirrorBrainLevelList() const { return _mirrorBrainLevels; }
    void setBattleMirrorBrainLevelList(const engine::VariantList& list) { _mirrorBrainLevels = list; }
    const engine::VariantList& getBattleMirrorBrainSkillLevelList() const { return _mirrorSkillLevels; }
    void setBattleMirrorBrainSkillLevelList(const engine::VariantList& list) { _mirrorSkillLevels = list; }
    const engine::VariantList& getBattleMirrorBrainDropList() const { return _mirrorDrops; }
    void setBattleMirrorBrainDropList(const engine::VariantList& list) { _mirrorDrops = list; }
    const engine::VariantList& getBattleMirrorBrainDropHealthList() const { return _mirrorHealthDrops; }
    void setBattleMirrorBrainDropHealthList(const engine::VariantList& list) { _mirrorHealthDrops = list; }
    // No level step fills it: reads empty unless set (the battle tests).
    const engine::VariantList& getBattleMirrorBrainRageRateList() const { return _mirrorRageRates; }
    void setBattleMirrorBrainRageRateList(const engine::VariantList& list) { _mirrorRageRates = list; }

    // --- boss dialog
    void setAdvBossDialogID(int id) { _bossDialogID = id; }
    // The stored boss dialog on the last area of the player's newest normal
    // or elite level; -1 otherwise.
    int getAdvBossDialogID() const;
    // Elite (1): the stage itself. Normal (0): the stage's rank among the
    // world's boss stages in "AdvIndex.plist" (0 for the first), -1 when its
    // first level is not a boss level or it is outside the table. Any other
    // type: -1.
    int getAdvBossIndexByStageType(int stageType, int world, int stage) const;

    // --- loot
    // Replaces the pool by [normallist, bounslist, bosslist].
    void setupLevelLootBase(const engine::VariantList& lists) { _lootBase.setup(lists); }
    // Draws an item id of the slot and takes it from the pool; -1 when
    // nothing drops (an empty slot or one outside the pool).
    int selectLootItem(int slot);
    // One more item picked up in this level.
    void addLootItem(int itemID);
    int getLevelLootChestGoldCount() const;
    int getLevelLootChestSilverCount() const;
    int getLevelLootChestWoodCount() const;
    // Picked-up items whose "ItemClass" is "LootBox".
    int getLevelLootChestCount() const;
    // Count x "GoldValue" over picked-up items of class "LootGold".
    int getLevelLootGoldCount() const;
    // Adds the picked-up gold to the level's coin total; returns the total.
    int updateAdvLevelCoin();
    void addPerfectGold(int gold) { _perfectGold += gold; }
    int getPerfectGold() const { return _perfectGold; }

    // --- life
    // 3 less the player's positions at a life rate of 0 or less, at least 1.
    int getStar() const;
    float getLifeRateWithPosition(int position) const;
    void setLifeRateWithPosition(int position, float rate);
    float getMirrorLifeRateWithPosition(int position) const;
    void setMirrorLifeRateWithPosition(int position, float rate);
    void resetMirrorLifeRate();
    // Adds one player unit's "LifeRecover" to the base.
    void setupLifeRecover(float value) { _lifeRecoverBase += value; }
    // The base times the group value's life recover rate.
    float getGroupLifeRecover() const { return _lifeRecoverBase * _groupValue.lifeRecover; }

    // --- group value (the player's side)
    void buffGroupAirDamageRate(float value) { _groupValue.airDamageRate += value; }
    void buffGroupStunDamageRate(float value) { _groupValue.stunDamageRate += value; }
    void buffGroupComboAttackRate(float value) { _groupValue.comboAttackRate += value; }
    void buffGroupComboWait(float value) { _groupValue.comboWait += value; }
    void buffGroupRageDropRate(float value) { _groupValue.rageDropRate += value; }
    void buffGroupLifeRecover(float value) { _groupValue.lifeRecover += value; }
    void buffGroupInitAP(int value) { _groupValue.initAP += value; }
    void buffGroupMaxRage(int value) { _groupValue.maxRage += value; }
    // A list of AnimalType values.
    void setGroupAnimalTypes(const engine::VariantList& types) { _groupValue.setAnimalTypes(types); }
    // 0 for the mirror side (the record keeps the player's only).
    int getGroupCountOfAnimalType(int type, bool mirror) const;

    // --- resets
    // Ends the running level: full player life, collected loot and perfect
    // gold cleared, area 0 of 0, no mirror group, life recover base 0, no
    // boss dialog, group value defaults, the daily quests' battle counters
    // cleared. Ids, stage type, condition, group id, friend, loot pool,
    // mirror lists, the auto-battle switch and the back targets stay.
    void resetAdvManager();
    void resetAdvBack();
    void advBattleOver();
    void resetGroupValue();
    // Full player life and group value defaults.
    void resurgenceGroup();

    // --- automatic battle and hints
    // Writes the auto-battle switch into the settings' bit of the level:
    // material stages "AdvMatWorld" (stage, level bit), elite "AdvEliteWorld"
    // (world, stage bit), normal "AdvWorld" (world, boss index bit; a stage
    // that is not a boss stage stores nothing). Does not save the settings.
    void updateAutoBattleStatus();
    // Running, a normal stage and a stage key not above the global parameter
    // "ASSIST_SYSTEM_ENABLE_LEVEL".
    bool showAssistanceButton() const;
    // The battle reports turns and combos; the record keeps nothing of them.
    void updateMoveTurn(int) {}
    void updateCombo(int) {}

private:
    AdventureManager();
    AdventureGroupValue defaultGroupValue() const;
    // The current level file's "EventList".
    const engine::VariantList& eventList() const;
    bool positionInside(int position, const char* caller) const;

    int _saveAreaID = 0;
    int _maxAreaCount = 0;
    int _worldID = 0;
    int _stageID = 0;
    int _levelID = 0;
    StageType _stageType = STAGE_TYPE_NORMAL;
    int _groupID = 0;
    engine::VariantMap _friendDesc;
    int _levelCoin = 0;
    int _bossDialogID = -1;
    int _mirrorGroupID = -1;
    engine::VariantList _mirrorBrainLevels;
    engine::VariantList _mirrorSkillLevels;
    engine::VariantList _mirrorDrops;
    engine::VariantList _mirrorHealthDrops;
    engine::VariantList _mirrorRageRates;
    float _lifeRates[kPositionCount] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    float _lifeRecoverBase = 0.0f;
    float _mirrorLifeRates[kPositionCount] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    LevelLootBase _lootBase;
    CollectedLoot _collectedLoot;
    AdvCondition _condition = ADV_CONDITION_NONE;
    int _perfectGold = 0;
    bool _running = false;
    bool _enableAutoBattle = false;
    int _backMaterialID = -1;
    int _backEquipID = -1;
    int _backStageID = -1;
    AdventureGroupValue _groupValue;
};
