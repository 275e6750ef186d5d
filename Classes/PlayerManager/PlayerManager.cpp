/*
 * Keeps pointers to nine data tables and copies the server's status reply into the player's
 * fields. Construction fetches the tables, sets the start values and then schedules the tick;
 * loadPlayerStatus later overwrites fields and replaces collections in one pass, or leaves through
 * raiseFatalError before touching them. The private table accessors go through refreshTables,
 * which calls resetPlist when the cache generation has moved on. State the reply does not carry,
 * such as the mailbox or the duel values, keeps its former content.
 */
#include "PlayerManager/PlayerManager.h"

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Network/NetSceneEvents.h"
#include "PlayerManager/AnimalEntry.h"
#include "PlayerManager/EquipmentEntry.h"
#include "PlayerManager/MaterialEntry.h"
#include "PlayerManager/PlayerManagerHelpers.h"
#include "engine/scene/Director.h"

using namespace playerstate;

// =========================================================================
// Life cycle
// =========================================================================

PlayerManager::PlayerManager() {
    Node::init();
    DataManager* data = DataManager::getInstance();
    // Only the address of the cached table is kept, not a copy, so these pointers are good for one
    // cache generation; the number stored below records which one.
    _animalTable = &data->getArrayByFileName(kAnimalTable);
    _animalExpTable = &data->getArrayByFileName(kAnimalExpTable);
    _animalLevelUpTable = &data->getArrayByFileName(kAnimalLevelUpTable);
    _equipmentTable = &data->getArrayByFileName(kEquipmentTable);
    _equipmentSetEffectTable = &data->getArrayByFileName(kEquipmentSetEffectTable);
    _vipTable = &data->getArrayByFileName(kVipTable);
    _playerExpTable = &data->getArrayByFileName(kPlayerExpTable);
    _attributeTable = &data->getDictionaryByFileName(kAttributeTable);
    _materialTable = &data->getArrayByFileName(kMaterialTable);
    _tablesGeneration = data->getCacheGeneration();
    initStatus();
    _playerExpTable = &data->getArrayByFileName(kPlayerExpTable);
    // Never added to a scene, so the tick goes straight to the director's scheduler.
    engine::Director::getInstance()->getScheduler()->schedule(schedule_selector(PlayerManager::managerCheck), this,
                                                              1.0f, false);
    _facebookID.clear();
    _facebookName.clear();
}

PlayerManager::~PlayerManager() {
    // Must name the same selector and target as the constructor's schedule call, or the scheduler
    // would go on ticking a destroyed manager.
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(PlayerManager::managerCheck), this);
    energyChangeDelegate = nullptr;
}

// Covers only part of the fields. Others, such as _feat, _skillPoint and the last played
// positions, start from the initialisers in the class, so calling this later would not be a full
// reset.
void PlayerManager::initStatus() {
    _nickname.clear();
    _playerExp = 0;
    _facebookID.clear();
    _facebookName.clear();
    _tutorialMode = 0;
    _gold = _diamond = _riftCoin = _raidCard = _friendship = 0;
    rageFruitCount = 0;
    _energy = 0;
    _energyTime = 0;
    // Start values in seconds, five minutes here and one day for each free draw; they stand until
    // a reply or a setter replaces them.
    _skillPointTime = 300;
    _freeGoldDrawTime = 86400;
    _freeDiamondDrawTime = 86400;
    _marketEventTime = _levelEventTime = _summonEventTime = _purchaseEventTime = 0;
    _refreshTimers.clear();
    energyChangeDelegate = nullptr;
    monthlyCardEnabled = true;
    _unlockWorld = _unlockStage = _unlockLevel = 0;
    _stageStars.clear();
    _eliteStars.clear();
    _perfectKill = 0;
    _perfectKillToAdd = 0;
    _vipDrawTodayList.clear();
    _vipDrawWeekList.clear();
    _blackMarketList.clear();
    _riftMarketList.clear();
    _tutorialSteps.clear();
    _duelTutorialStep = _riftTutorialStep = _materialTutorialStep = 0;
    _eliteTutorialStep = _blackMarketTutorialStep = _exploreTutorialStep = 0;
    _leagueAwardList.clear();
    _championAward.clear();
}

// Changes table pointers only, no player state. A table added to the kept ones has to be fetched
// here as well as in the constructor, or its pointer would dangle after a reload.
void PlayerManager::resetPlist() {
    DataManager* data = DataManager::getInstance();
    _tablesGeneration = data->getCacheGeneration();
    _animalTable = &data->getArrayByFileName(kAnimalTable);
    _animalExpTable = &data->getArrayByFileName(kAnimalExpTable);
    _animalLevelUpTable = &data->getArrayByFileName(kAnimalLevelUpTable);
    _vipTable = &data->getArrayByFileName(kVipTable);
    _equipmentTable = &data->getArrayByFileName(kEquipmentTable);
    _equipmentSetEffectTable = &data->getArrayByFileName(kEquipmentSetEffectTable);
    _materialTable = &data->getArrayByFileName(kMaterialTable);
    _playerExpTable = &data->getArrayByFileName(kPlayerExpTable);
    _attributeTable = &data->getDictionaryByFileName(kAttributeTable);
}

void PlayerManager::raiseFatalError(int number) {
    if (_sceneEvents) {
        _sceneEvents->startFatalError(FATAL_DIALOG_NUMBER, number);
    } else {
        ENGINE_WARN("player status failed with errno %d (no scene to show it)", number);
    }
}

// Splits world * 10000 + stage * 100 + level: 10203 gives world 1, stage 2, level 3. With
// negativeIsNone a negative key sets all three to -1; plain division would turn -1 into 0, 0, -1,
// which looks like a real world and stage.
void PlayerManager::readStageKey(const Variant& value, bool negativeIsNone, int* world, int* stage, int* level) {
    const int key = value.asInt();
    if (negativeIsNone && key < 0) {
        *world = *stage = *level = -1;
        return;
    }
    *world = key / 10000;
    *stage = (key % 10000) / 100;
    *level = key % 100;
}

void PlayerManager::loadPlayerStatus(VariantMap& reply) {
    // 1. failure
    const int error = lookup(reply, "errno").asInt();
    // Tested before the first write, so a failed reply leaves the previous state whole.
    if (error != 0) {
        raiseFatalError(error);
        return;
    }
    // 2-3. profile
    _nickname = lookup(reply, "nickname").asString();
    _playerExp = intOf(reply, "exp");
    _energy = intOf(reply, "energy");
    _energyTime = intOf(reply, "energytime");
    // A missing id becomes "0", which isFacebookBinded counts as not bound, since it wants a
    // non-zero number.
    _facebookID = reply.count("facebook") ? lookup(reply, "facebook").asString() : std::string("0");
    _facebookName = reply.count("facebookname") ? lookup(reply, "facebookname").asString() : std::string();

    // 4. lists the load replaces
    _attributeValues.clear();
    // The loops below append, so without clearing, a second load would list every animal, piece
    // and material twice.
    _animalList.clear();
    _equipmentList.clear();
    _friendList.clear();
    _teamList.clear();
    _leaderList.clear();
    _materialList.clear();
    _tutorialSteps.clear();
    _refreshTimers.clear();
    // A delegate registered before the load is dropped here; its holder has to register again to
    // be told of later stamina replies.
    energyChangeDelegate = nullptr;

    // 5. tutorial steps
    for (const Variant& step : replyList(reply, "tutoriallist")) _tutorialSteps.push_back(step.asInt());

    // 6. animals, in the reply's order
    _maxAnimalCount = intOf(reply, "petmax");
    for (const Variant& row : replyList(reply, "petlist")) {
        VariantMap entry;
        // A skipped row leaves no gap: list ids count the kept entries, so they can differ from
        // positions in the reply.
        if (!AnimalEntry::fromDesc(row.asList(), &entry)) {
            ENGINE_WARN("player status: skipped an animal of %zu values", row.size());
            continue;
        }
        _animalList.push_back(std::move(entry));
    }

    // 7. equipment
    _maxEquipmentCount = intOf(reply, "equipmax");
    for (const Variant& row : replyList(reply, "equiplist")) {
        // Both at() calls below need two values; further values in a row are ignored.
        if (!row.isList() || row.size() < 2) {
            ENGINE_WARN("player status: skipped an equipment row of %zu values", row.size());
            continue;
        }
        _equipmentList.push_back(EquipmentEntry::make(row.at(0).asInt(), row.at(1).asInt()));
    }

    // 8. friends' capacity, then materials as they come
    _maxFriendCount = intOf(reply, "friendmax");
    for (const Variant& row : replyList(reply, "materiallist")) {
        if (!row.isList() || row.size() < 2) {
            ENGINE_WARN("player status: skipped a material row of %zu values", row.size());
            continue;
        }
        _materialList.push_back(MaterialEntry::make(row.at(0).asInt(), row.at(1).asInt()));
    }

    // 9. stars
    _stageStars = lookup(reply, "starlist").asMap();
    _eliteStars = lookup(reply, "elitestarlist").asMap();

    // 10. currencies
    _gold = intOf(reply, "gold");
    _friendship = intOf(reply, "friendship");
    _diamond = intOf(reply, "jewel");
    _feat = intOf(reply, "feat");
    _riftCoin = intOf(reply, "riftcoin");
    _raidCard = intOf(reply, "raidcard");
    rageFruitCount = intOf(reply, "rage_fruit");
    _perfectKill = intOf(reply, "perfect_kill");

    // 11. teams
    _teamList = replyList(reply, "teamlist");
    _leaderList = replyList(reply, "leadlist");

    // 12. free draw countdowns
    const VariantList& draws = replyList(reply, "cdlist");
    logShortList("cdlist", draws.size(), 2);
    // Each element is tested by itself, so a short list leaves the missing countdown at its
    // earlier value.
    if (draws.size() > 0) _freeGoldDrawTime = draws[0].asInt();
    if (draws.size() > 1) _freeDiamondDrawTime = draws[1].asInt();

    // 13. skill points
    _skillPoint = intOf(reply, "skillpoint");
    _skillPointTime = intOf(reply, "skillcd");

    // 14. positions
    readStageKey(lookup(reply, "curstage"), false, &_unlockWorld, &_unlockStage, &_unlockLevel);
    readStageKey(lookup(reply, "laststage"), false, &_lastWorld, &_lastStage, &_lastLevel);
    // Elite keys may be negative for "none", hence the flag; the two normal keys above are always
    // split.
    readStageKey(lookup(reply, "curelitestage"), true, &_unlockEliteWorld, &_unlockEliteStage, &_unlockEliteLevel);
    readStageKey(lookup(reply, "lastelitestage"), true, &_lastEliteWorld, &_lastEliteStage, &_lastEliteLevel);

    // 15. purchases and VIP
    _didPurchase = lookup(reply, "didpurchase").asBool();
    _vipExp = intOf(reply, "vipexp");
    _vipDays = intOf(reply, "vipday");

    // 16. event countdowns, truncated toward zero
    const VariantList& events = replyList(reply, "eventtime");
    logShortList("eventtime", events.size(), 4);
    // The order of these pointers is the order of the reply's elements. With two elements only the
    // market and level countdowns change; elements past the fourth are ignored.
    int* const eventTimes[] = {&_marketEventTime, &_levelEventTime, &_summonEventTime, &_purchaseEventTime};
    for (std::size_t i = 0; i < 4 && i < events.size(); ++i) *eventTimes[i] = events[i].asInt();

    // 17. league, purchase flags, verification
    _leagueAwardList = replyList(reply, "season_awards_list");
    _firstPurchaseFlags = intOf(reply, "firstpurchaseflags");
    _isVerify = lookup(reply, "isverify").asBool();

    // 18. feature tutorials (element 5 is not used)
    const VariantList& steps = replyList(reply, "tutorialsteplist");
    logShortList("tutorialsteplist", steps.size(), 7);
    // The null holds the place of element 5, so that element 6 still lands in
    // _exploreTutorialStep; the loop tests for it before writing.
    int* const featureSteps[] = {&_duelTutorialStep,   &_riftTutorialStep,        &_materialTutorialStep,
                                 &_eliteTutorialStep,  &_blackMarketTutorialStep, nullptr,
                                 &_exploreTutorialStep};
    for (std::size_t i = 0; i < 7 && i < steps.size(); ++i) {
        if (featureSteps[i]) *featureSteps[i] = steps[i].asInt();
    }

    // 19-20. optional mode and monthly card
    if (reply.count("tutorial_mode")) _tutorialMode = intOf(reply, "tutorial_mode");
    // Reset to true first, so a reply without the key enables the card even if an earlier one
    // disabled it. When the key is present only 1 enables: 0 or 2 both disable. The tutorial mode
    // above differs, as a missing key keeps its former value.
    monthlyCardEnabled = true;
    if (reply.count("monthlycard_enable")) monthlyCardEnabled = intOf(reply, "monthlycard_enable") == 1;

    // 21-22. constants of the mode, stored auto-battle choices
    DataManager::getInstance()->loadGlobalParameter(_tutorialMode);
    // getPlayerLevel derives the level from _playerExp, so this has to follow the profile step.
    // Likewise the global parameters are loaded only after _tutorialMode has its final value.
    AccountManager::sharedAccountManager()->checkAutoBattleInitialValue(getPlayerLevel());

    // 23-25.
    _refreshTimers = replyList(reply, "timer_array");
    if (reply.count("challengeschedule")) {
        // An empty std::function throws when called, so the loader is tested first; to receive the
        // schedule it must be set before the load.
        if (_challengeInfoLoader) {
            _challengeInfoLoader(replyList(reply, "challengeschedule"));
        } else {
            ENGINE_WARN("player status: no challenge record for \"challengeschedule\"");
        }
    }
    // Runs once the animals, equipment and materials of this reply are in place, so the result
    // does not rest on the previous state.
    refreshReformableAnimalArray();
}

// Const because the const table accessors call it before handing out a pointer. resetPlist stores
// the new generation, so later calls cost one comparison until the next reload. Take a table from
// its accessor at each use: a pointer held across a reload is not renewed.
void PlayerManager::refreshTables() const {
    // A reload of the data bundle frees the tables these references point into.
    if (_tablesGeneration != DataManager::getInstance()->getCacheGeneration())
        const_cast<PlayerManager*>(this)->resetPlist();
}
