#pragma once
// The record of challenge mode: the level the player has reached in each
// challenge stage, the level being fought with its enemy side and loot pool,
// the loot picked up and the player's group value. The status load fills the
// progress at log-in (loadChallengeInfo through PlayerManager's challenge
// loader); the challenge screen starts a level; the challenge battle reads
// the public fields below; the result updates the progress.
//
// Stages and levels index "ChallengeIndex.plist" (a list of stages, each a
// list of level rows); a level's enemy side is the first step of
// "ChallengeLevel_%d_%d.plist" (stage, level).
//
// A plain singleton: getInstance() creates it on first use and it is never
// destroyed (tests drop it with GameModeRecords::destroyForTest). It owns its
// lists. Main thread only.

#include "Core/Singleton.h"
#include "GameModes/AdventureGroupValue.h"
#include "GameModes/CollectedLoot.h"
#include "GameModes/LevelLootBase.h"
#include "engine/base/Variant.h"

class ChallengeManager : public Singleton<ChallengeManager> {
    friend class Singleton<ChallengeManager>;

public:
    static constexpr const char* kIndexTable = "ChallengeIndex.plist";

    virtual ~ChallengeManager() = default;

    virtual bool getIsRuningChallenge() const { return _running; }
    virtual void setIsRuningChallenge(bool running) { _running = running; }

    // --- read by the battle and written by the challenge screen directly
    // The stage and level being fought; -1 none.
    int currentStageID = -1;
    int currentLevelID = -1;
    // "GroupID" of the level's step; -1 none.
    int battleMirrorGroupID = -1;
    // The step's "BrainLevel", "SkillLevelArray", "LootList",
    // "DropHealthBallList" and "RageRate", per enemy position.
    engine::VariantList battleMirrorBrainLevelList;
    engine::VariantList battleMirrorBrainSkillLevelList;
    engine::VariantList battleMirrorBrainDropList;
    engine::VariantList battleMirrorBrainDropHealthList;
    engine::VariantList battleMirrorBrainRageRateList;
    // The player's side; leader skills never add to it.
    AdventureGroupValue groupValue;

    // Not running, no stage, level or mirror group; true.
    bool init();
    // Not running, no stage, level or mirror group, loot pool and picked-up
    // loot cleared, group value defaults.
    void resetChallengeManager();
    // A lost level: picked-up loot cleared and group value defaults; the pool,
    // the ids and the running flag stay.
    void resetChallengeManagerWhenLose();
    void resetGroupValue() { groupValue = AdventureGroupValue(); }

    // --- progress: per stage of the index, the level reached (-1 locked) and
    // whether a level waits that the player has not entered (1) or not (0)
    // The status reply's "challengeschedule": every stage of the index starts
    // locked without a flag, then each entry [stage, level, flag] is stored.
    // Entries shorter than three or naming a stage outside the index are
    // skipped with a log line.
    void loadChallengeInfo(const engine::VariantList& entries);
    // The result reply's "challengestate": one entry [stage, level, flag],
    // checked as above.
    void updateChallengeState(const engine::VariantList& entry);
    // Clears the stage's flag.
    void enterChallengeStage(int stage);
    bool hasChallengeUnlock() const;
    // Some stage's flag is exactly 1.
    bool hasNewChallengeLevel() const;
    int getTotalCountOfChallengeStage() const { return static_cast<int>(_currentLevels.size()); }
    // -1 for a stage outside the progress lists.
    int getCurrentLevelOfStageID(int stage) const;

    // --- the index table; a stage or level outside it has 0 levels and bonus 0
    int getLevelCountOfChallengeStage(int stage) const;
    int getLevelBonus(int stage, int level) const;

    // --- the level
    // Loads the first step of the current stage's and level's file into the
    // public fields and plays world music 0. A file without steps loads
    // nothing (mirror group -1, empty lists, no music) with a log line.
    void setupChallengeStatus();

    // --- loot
    // Replaces the pool by [normallist, bounslist, bosslist].
    void setupChallengeLevelLootBase(const engine::VariantList& lists) { _lootBase.setup(lists); }
    // Draws an item id of the slot and takes it from the pool; -1 when
    // nothing drops.
    int selectLootItem(int slot);
    void addLootItem(int itemID);
    int getLevelLootChestGoldCount() const;
    int getLevelLootChestSilverCount() const;
    int getLevelLootChestWoodCount() const;
    int getLevelLootChestCount() const;
    int getLevelLootGoldCount() const;

    // The only group buff of this record (an equipment effect).
    void buffGroupInitAP(int value) { groupValue.initAP += value; }

private:
    ChallengeManager();
    // False (with a log line) for an entry that does not fit the lists.
    bool storeProgress(const engine::VariantList& entry, const char* caller);

    bool _running = false;
    LevelLootBase _lootBase;
    CollectedLoot _collectedLoot;
    engine::VariantList _currentLevels;
    engine::VariantList _newLevelFlags;
};
