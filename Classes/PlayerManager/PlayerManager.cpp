#include "PlayerManager/PlayerManager.h"

#include <algorithm>
#include <cctype>
#include <tuple>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/LocalizationManager.h"
#include "Network/NetManager.h"
#include "Network/NetSceneEvents.h"
#include "PlayerManager/AnimalEntry.h"
#include "PlayerManager/AttributeBand.h"
#include "PlayerManager/EquipmentEntry.h"
#include "PlayerManager/MaterialEntry.h"
#include "PlayerManager/SettleItemEntry.h"
#include "PlayerManager/TableFileName.h"
#include "PlayerManager/TeamModeRecords.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

using engine::lookup;
using engine::Variant;
using engine::VariantList;
using engine::VariantMap;

namespace {

// Bounded element access: a negative or too large index reads as null.
const Variant& elementAt(const VariantList& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return Variant::null();
    return list[static_cast<std::size_t>(index)];
}

const Variant& elementAt(const Variant& value, int index) {
    if (index < 0) return Variant::null();
    return value.at(static_cast<std::size_t>(index));
}

int intOf(const VariantMap& map, const char* key) { return lookup(map, key).asInt(); }
int intOf(const VariantMap& map, const std::string& key) { return lookup(map, key).asInt(); }

// Threshold walk: index of the last row whose threshold is at most the
// value; 0 when none is (or the table is empty). key null: rows are ints.
int thresholdOf(const Variant& row, const char* key) { return key ? row.at(key).asInt() : row.asInt(); }

int thresholdLevel(const VariantList& rows, const char* key, int value) {
    int result = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (thresholdOf(rows[i], key) > value) break;
        result = static_cast<int>(i);
    }
    return result;
}

// Index of the first row whose threshold is above the value, -1 when none.
int firstAbove(const VariantList& rows, const char* key, int value) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (thresholdOf(rows[i], key) > value) return static_cast<int>(i);
    }
    return -1;
}

int insideLevel(const VariantList& rows, const char* key, int value) {
    const int above = firstAbove(rows, key, value);
    if (above < 0) return 0;
    const int base = above == 0 ? 0 : thresholdOf(rows[static_cast<std::size_t>(above - 1)], key);
    return value - base;
}

int toNextLevel(const VariantList& rows, const char* key, int value) {
    const int above = firstAbove(rows, key, value);
    if (above < 0) return 0;
    return thresholdOf(rows[static_cast<std::size_t>(above)], key) - value;
}

// The list under a reply key; a present value of another kind is logged
// and read as empty.
const VariantList& replyList(const VariantMap& reply, const char* key) {
    const Variant& value = lookup(reply, key);
    if (!value.isList() && !value.isNull()) ENGINE_WARN("player status: \"%s\" is not a list", key);
    return value.asList();
}

void logShortList(const char* key, std::size_t size, std::size_t expected) {
    if (size < expected) ENGINE_WARN("player status: \"%s\" holds %zu of %zu values", key, size, expected);
}

const char* const kAttributeNames[] = {"Life", "Armor", "Damage"};

}  // namespace

#define ANIMAL_AT(id) animalAt((id), __func__, __LINE__)
#define MUTABLE_ANIMAL_AT(id) mutableAnimalAt((id), __func__, __LINE__)
#define EQUIPMENT_AT(id) equipmentAt((id), __func__, __LINE__)
#define MATERIAL_AT(id) materialAt((id), __func__, __LINE__)

// =========================================================================
// Life cycle
// =========================================================================

PlayerManager::PlayerManager() {
    Node::init();
    DataManager* data = DataManager::getInstance();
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
    engine::Director::getInstance()->getScheduler()->unschedule(schedule_selector(PlayerManager::managerCheck), this);
    energyChangeDelegate = nullptr;
}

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
    if (error != 0) {
        raiseFatalError(error);
        return;
    }
    // 2-3. profile
    _nickname = lookup(reply, "nickname").asString();
    _playerExp = intOf(reply, "exp");
    _energy = intOf(reply, "energy");
    _energyTime = intOf(reply, "energytime");
    _facebookID = reply.count("facebook") ? lookup(reply, "facebook").asString() : std::string("0");
    _facebookName = reply.count("facebookname") ? lookup(reply, "facebookname").asString() : std::string();

    // 4. lists the load replaces
    _animalList.clear();
    _equipmentList.clear();
    _friendList.clear();
    _teamList.clear();
    _leaderList.clear();
    _materialList.clear();
    _tutorialSteps.clear();
    _refreshTimers.clear();
    energyChangeDelegate = nullptr;

    // 5. tutorial steps
    for (const Variant& step : replyList(reply, "tutoriallist")) _tutorialSteps.push_back(step.asInt());

    // 6. animals, in the reply's order
    _maxAnimalCount = intOf(reply, "petmax");
    for (const Variant& row : replyList(reply, "petlist")) {
        VariantMap entry;
        if (!AnimalEntry::fromDesc(row.asList(), &entry)) {
            ENGINE_WARN("player status: skipped an animal of %zu values", row.size());
            continue;
        }
        _animalList.push_back(std::move(entry));
    }

    // 7. equipment
    _maxEquipmentCount = intOf(reply, "equipmax");
    for (const Variant& row : replyList(reply, "equiplist")) {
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
    if (draws.size() > 0) _freeGoldDrawTime = draws[0].asInt();
    if (draws.size() > 1) _freeDiamondDrawTime = draws[1].asInt();

    // 13. skill points
    _skillPoint = intOf(reply, "skillpoint");
    _skillPointTime = intOf(reply, "skillcd");

    // 14. positions
    readStageKey(lookup(reply, "curstage"), false, &_unlockWorld, &_unlockStage, &_unlockLevel);
    readStageKey(lookup(reply, "laststage"), false, &_lastWorld, &_lastStage, &_lastLevel);
    readStageKey(lookup(reply, "curelitestage"), true, &_unlockEliteWorld, &_unlockEliteStage, &_unlockEliteLevel);
    readStageKey(lookup(reply, "lastelitestage"), true, &_lastEliteWorld, &_lastEliteStage, &_lastEliteLevel);

    // 15. purchases and VIP
    _didPurchase = lookup(reply, "didpurchase").asBool();
    _vipExp = intOf(reply, "vipexp");
    _vipDays = intOf(reply, "vipday");

    // 16. event countdowns, truncated toward zero
    const VariantList& events = replyList(reply, "eventtime");
    logShortList("eventtime", events.size(), 4);
    int* const eventTimes[] = {&_marketEventTime, &_levelEventTime, &_summonEventTime, &_purchaseEventTime};
    for (std::size_t i = 0; i < 4 && i < events.size(); ++i) *eventTimes[i] = events[i].asInt();

    // 17. league, purchase flags, verification
    _leagueAwardList = replyList(reply, "season_awards_list");
    _firstPurchaseFlags = intOf(reply, "firstpurchaseflags");
    _isVerify = lookup(reply, "isverify").asBool();

    // 18. feature tutorials (element 5 is not used)
    const VariantList& steps = replyList(reply, "tutorialsteplist");
    logShortList("tutorialsteplist", steps.size(), 7);
    int* const featureSteps[] = {&_duelTutorialStep,   &_riftTutorialStep,        &_materialTutorialStep,
                                 &_eliteTutorialStep,  &_blackMarketTutorialStep, nullptr,
                                 &_exploreTutorialStep};
    for (std::size_t i = 0; i < 7 && i < steps.size(); ++i) {
        if (featureSteps[i]) *featureSteps[i] = steps[i].asInt();
    }

    // 19-20. optional mode and monthly card
    if (reply.count("tutorial_mode")) _tutorialMode = intOf(reply, "tutorial_mode");
    monthlyCardEnabled = true;
    if (reply.count("monthlycard_enable")) monthlyCardEnabled = intOf(reply, "monthlycard_enable") == 1;

    // 21-22. constants of the mode, stored auto-battle choices
    DataManager::getInstance()->loadGlobalParameter(_tutorialMode);
    AccountManager::sharedAccountManager()->checkAutoBattleInitialValue(getPlayerLevel());

    // 23-25.
    _refreshTimers = replyList(reply, "timer_array");
    if (reply.count("challengeschedule")) {
        if (_challengeInfoLoader) {
            _challengeInfoLoader(replyList(reply, "challengeschedule"));
        } else {
            ENGINE_WARN("player status: no challenge record for \"challengeschedule\"");
        }
    }
    refreshReformableAnimalArray();
}

// =========================================================================
// Stars, draws, tutorial, teams
// =========================================================================

void PlayerManager::setLevelStar(int stageKey, int stars) { _stageStars[engine::formatText("%d", stageKey)] = stars; }
void PlayerManager::setEliteStar(int stageKey, int stars) { _eliteStars[engine::formatText("%d", stageKey)] = stars; }
int PlayerManager::getLevelStar(int stageKey) const {
    return lookup(_stageStars, engine::formatText("%d", stageKey)).asInt();
}
int PlayerManager::getEliteStar(int stageKey) const {
    return lookup(_eliteStars, engine::formatText("%d", stageKey)).asInt();
}

void PlayerManager::setEventDrawInfo(VariantMap reply) {
    _eventDrawEnabled = lookup(reply, "enable").asBool();
    _eventDrawCost = _eventDrawEnabled ? intOf(reply, "jewel") : 0;
    _eventDrawPictureID = _eventDrawEnabled ? intOf(reply, "pictureid") : 0;
    _vipDrawTodayList.clear();
    _vipDrawTodayList.push_back(lookup(reply, "today_list"));
    _vipDrawWeekList.clear();
    _vipDrawWeekList.push_back(lookup(reply, "week_list"));
}

int PlayerManager::getPlayerTutorialStep(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= _tutorialSteps.size()) {
        ENGINE_WARN("getPlayerTutorialStep: no step %d of %zu", index, _tutorialSteps.size());
        return 0;
    }
    return _tutorialSteps[static_cast<std::size_t>(index)].asInt();
}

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
int PlayerManager::getPlayerMaxEnergyByLevel(int level) const {
    return elementAt(*playerExpTable(), level).at("PlayerMaxEnergy").asInt();
}

int PlayerManager::getVipLevel() const { return thresholdLevel(*vipTable(), "VipExp", _vipExp); }
bool PlayerManager::isVipMax() const {
    if (vipTable()->empty()) return false;
    return _vipExp >= vipTable()->back().at("VipExp").asInt();
}
int PlayerManager::getVipCurrentExp() const { return insideLevel(*vipTable(), "VipExp", _vipExp); }
int PlayerManager::getVipNextExp() const { return toNextLevel(*vipTable(), "VipExp", _vipExp); }
int PlayerManager::getMaxSkillPointsNum() const {
    return elementAt(*vipTable(), getVipLevel()).at("SkillPointsNum").asInt();
}

// =========================================================================
// Owned animals
// =========================================================================

const VariantMap* PlayerManager::animalAt(int listID, const char* caller, int line) const {
    if (listID >= 0 && static_cast<std::size_t>(listID) < _animalList.size())
        return &_animalList[static_cast<std::size_t>(listID)].asMap();
    engine::logPrint(engine::LogPriority::Error, "assert", "%s function:%s line:%d", __FILE__, caller, line);
    return nullptr;
}

VariantMap* PlayerManager::mutableAnimalAt(int listID, const char* caller, int line) {
    if (listID >= 0 && static_cast<std::size_t>(listID) < _animalList.size())
        return &_animalList[static_cast<std::size_t>(listID)].asMutableMap();
    engine::logPrint(engine::LogPriority::Error, "assert", "%s function:%s line:%d", __FILE__, caller, line);
    return nullptr;
}

const VariantMap& PlayerManager::animalRow(int animalID) const { return elementAt(*animalTable(), animalID).asMap(); }

void PlayerManager::eraseListIDs(VariantList& list, std::vector<int> listIDs) {
    std::sort(listIDs.begin(), listIDs.end(), std::greater<int>());
    listIDs.erase(std::unique(listIDs.begin(), listIDs.end()), listIDs.end());
    for (int listID : listIDs) list.erase(list.begin() + listID);
}

namespace {
// Shared by animals and equipment: after the first entry that is the last
// or has a greater UniqueID.
int insertByUniqueID(VariantList& list, VariantMap entry, int uniqueID) {
    if (list.empty()) {
        list.push_back(std::move(entry));
        return 0;
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i + 1 == list.size() || list[i].at("UniqueID").asInt() > uniqueID) {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(i + 1), std::move(entry));
            return static_cast<int>(i + 1);
        }
    }
    return -1;  // not reached
}

std::vector<int> validListIDs(const VariantList& ids, std::size_t size, const char* caller) {
    std::vector<int> result;
    for (const Variant& id : ids) {
        const int listID = id.asInt();
        if (listID < 0 || static_cast<std::size_t>(listID) >= size) {
            ENGINE_WARN("%s: skipped list id %d of %zu", caller, listID, size);
            continue;
        }
        result.push_back(listID);
    }
    return result;
}
}  // namespace

int PlayerManager::addAnimalByAnimalDesc(const VariantList& desc) {
    VariantMap entry;
    if (!AnimalEntry::fromDesc(desc, &entry)) {
        ENGINE_WARN("addAnimalByAnimalDesc: skipped a desc of %zu values", desc.size());
        return -1;
    }
    const int uniqueID = intOf(entry, AnimalEntry::kUniqueID);
    return insertByUniqueID(_animalList, std::move(entry), uniqueID);
}

int PlayerManager::addAnimalByAnimalID(int animalID, int uniqueID, int exp, int rare, int star, int equip0, int equip1,
                                       int equip2, int slot0, int slot1, int slot2, int slot3, int skill0, int skill1,
                                       int skill2, int skill3, int rageSkill) {
    return insertByUniqueID(_animalList,
                            AnimalEntry::make(animalID, uniqueID, exp, rare, star, equip0, equip1, equip2, slot0, slot1,
                                              slot2, slot3, skill0, skill1, skill2, skill3, rageSkill),
                            uniqueID);
}

void PlayerManager::removeAnimal(const VariantList& listIDs) {
    eraseListIDs(_animalList, validListIDs(listIDs, _animalList.size(), __func__));
}

bool PlayerManager::isAnimalReformAvaliableInternalByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal) return false;
    const int animalID = intOf(*animal, AnimalEntry::kAnimalID);
    const int rare = intOf(*animal, AnimalEntry::kAnimalRare);
    const int star = intOf(*animal, AnimalEntry::kAnimalStar);
    const VariantMap& row = animalRow(animalID);
    if (rare != 9) {
        const VariantList& slots = elementAt(lookup(row, "RareUnlockList"), rare).asList();
        for (int k = 0; k < AnimalEntry::kMaterialSlots && static_cast<std::size_t>(k) < slots.size(); ++k) {
            const Variant& slot = slots[static_cast<std::size_t>(k)];
            if (intOf(*animal, AnimalEntry::slotKey(k)) < slot.at("Number").asInt() &&
                getCountOfMaterialByMaterialID(slot.at("MaterialID").asInt()) >= 1)
                return true;
        }
    }
    if (star != 4) {
        const Variant& cost = elementAt(elementAt(lookup(row, "StarUnlockList"), star), 0);
        // A missing cost row would otherwise read as "0 of material 0".
        if (cost.has("MaterialID") &&
            getCountOfMaterialByMaterialID(cost.at("MaterialID").asInt()) >= cost.at("Number").asInt())
            return true;
    }
    return false;
}

void PlayerManager::refreshReformableAnimalArray() {
    _reformableList.clear();
    for (int i = 0; i < getAnimalCount(); ++i) {
        if (isAnimalReformAvaliableInternalByListID(i)) _reformableList.push_back(i);
    }
}

bool PlayerManager::isAnimalReformAvaliableByListID(int listID) const {
    return std::find(_reformableList.begin(), _reformableList.end(), Variant(listID)) != _reformableList.end();
}

bool PlayerManager::isAnimalRareUnlockByListID(int listID, int level) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal) return false;
    const int rare = intOf(*animal, AnimalEntry::kAnimalRare);
    if (rare == 0) return level >= 0;
    if (rare >= 1 && rare <= 3) return level >= 19;
    return level >= 49;
}

int PlayerManager::getAnimalRareLockIndexByListID(int listID, int level) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal) return 0;
    const int rare = intOf(*animal, AnimalEntry::kAnimalRare);
    if (rare == 0 && level < 0) return 0;
    if (rare >= 1 && rare <= 3 && level < 19) return 1;
    if (rare >= 4 && level < 49) return 2;
    return 0;
}

int PlayerManager::getAnimalIDByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    return animal ? intOf(*animal, AnimalEntry::kAnimalID) : -1;
}
int PlayerManager::getAnimalExpByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    return animal ? intOf(*animal, AnimalEntry::kAnimalExp) : 0;
}
int PlayerManager::getAnimalRareByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    return animal ? intOf(*animal, AnimalEntry::kAnimalRare) : 0;
}
int PlayerManager::getAnimalStarByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    return animal ? intOf(*animal, AnimalEntry::kAnimalStar) : 0;
}
int PlayerManager::getAnimalUniqueIDByListID(int listID) const {
    if (listID < 0) return -1;
    const VariantMap* animal = ANIMAL_AT(listID);
    return animal ? intOf(*animal, AnimalEntry::kUniqueID) : -1;
}
int PlayerManager::getAnimalSlotCountByListID(int listID, int slot) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal || slot < 0 || slot >= AnimalEntry::kMaterialSlots) return 0;
    return intOf(*animal, AnimalEntry::slotKey(slot));
}
int PlayerManager::getAnimalSkillLevelByListID(int listID, int slot) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal || slot < 0 || slot >= AnimalEntry::kSkillSlots) return 0;
    return intOf(*animal, AnimalEntry::skillKey(slot));
}
int PlayerManager::getAnimalRageSkillLevelByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    return animal ? intOf(*animal, AnimalEntry::kAnimalRageSkill) : 0;
}
int PlayerManager::getAnimalTypeByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal) return 0;
    return getAnimalTypeByAnimalID(intOf(*animal, AnimalEntry::kAnimalID), intOf(*animal, AnimalEntry::kAnimalRare));
}
std::string PlayerManager::getAnimalNameByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal) return std::string();
    return getAnimalNameByAnimalID(intOf(*animal, AnimalEntry::kAnimalID), intOf(*animal, AnimalEntry::kAnimalRare));
}
VariantMap PlayerManager::getAnimalSkillDescByListID(int listID, int slot) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal) return VariantMap();
    return getAnimalSkillDescByAnimalID(intOf(*animal, AnimalEntry::kAnimalID), slot);
}

void PlayerManager::setAnimalStarByListID(int listID, int star) {
    if (VariantMap* animal = MUTABLE_ANIMAL_AT(listID)) (*animal)[AnimalEntry::kAnimalStar] = star;
}
void PlayerManager::setAnimalRareByListID(int listID, int rare) {
    if (VariantMap* animal = MUTABLE_ANIMAL_AT(listID)) (*animal)[AnimalEntry::kAnimalRare] = rare;
}
void PlayerManager::setAnimalSlotCountlByListID(int listID, int slot, int count) {
    if (slot < 0 || slot >= AnimalEntry::kMaterialSlots) return;
    if (VariantMap* animal = MUTABLE_ANIMAL_AT(listID)) (*animal)[AnimalEntry::slotKey(slot)] = count;
}
void PlayerManager::setAnimalSkillLevelByListID(int listID, int slot, int level) {
    if (slot < 0 || slot >= AnimalEntry::kSkillSlots) return;
    if (VariantMap* animal = MUTABLE_ANIMAL_AT(listID)) (*animal)[AnimalEntry::skillKey(slot)] = level;
}
void PlayerManager::setAnimalRageSkillLevelByListID(int listID, int level) {
    if (VariantMap* animal = MUTABLE_ANIMAL_AT(listID)) (*animal)[AnimalEntry::kAnimalRageSkill] = level;
}
void PlayerManager::addAnimalExp(int amount, int listID) {
    if (VariantMap* animal = MUTABLE_ANIMAL_AT(listID))
        (*animal)[AnimalEntry::kAnimalExp] = intOf(*animal, AnimalEntry::kAnimalExp) + amount;
}

int PlayerManager::getAnimalListIDByUniqueID(int uniqueID) const {
    for (std::size_t i = 0; i < _animalList.size(); ++i) {
        if (_animalList[i].at(AnimalEntry::kUniqueID).asInt() == uniqueID) return static_cast<int>(i);
    }
    return -1;
}

// --- per kind

std::string PlayerManager::getAnimalNameByAnimalID(int animalID) const {
    return lookup(animalRow(animalID), "Name").asString();
}

std::string PlayerManager::getAnimalNameByAnimalID(int animalID, int rare) const {
    const char* letter = "";
    if (rare == 0)
        letter = "A";
    else if (rare >= 1 && rare <= 2)
        letter = "B";
    else if (rare >= 3 && rare <= 5)
        letter = "C";
    else if (rare >= 6 && rare <= 9)
        letter = "D";
    return getAnimalNameByAnimalID(animalID) + letter;
}

std::string PlayerManager::getAnimalDisplayNameByAnimalID(int animalID, int index) const {
    return elementAt(lookup(animalRow(animalID), "AnimalName"), index).asString();
}

int PlayerManager::getAnimalTypeByAnimalID(int animalID, int rare) const {
    const std::string file = TableFileName::checked(getAnimalNameByAnimalID(animalID, rare) + ".plist", __func__);
    if (file.empty()) return 0;
    return intOf(DataManager::getInstance()->getDictionaryByFileName(file), "AnimalType");
}

bool PlayerManager::getAnimalIsBossByAnimalID(int animalID) const { return intOf(animalRow(animalID), "IsBoss") != 0; }
int PlayerManager::getAnimalPositionIDByAnimalID(int animalID) const {
    return intOf(animalRow(animalID), "PositionID");
}
bool PlayerManager::isAnimalRageSkillEnable(int animalID) const {
    return lookup(animalRow(animalID), "RageSkillEnable").asBool();
}
VariantMap PlayerManager::getAnimalSkillDescByAnimalID(int animalID, int slot) const {
    return elementAt(lookup(animalRow(animalID), "SkillDesc"), slot).asMap();
}
VariantList PlayerManager::getAnimalSkillNumArrayByAnimalID(int animalID, int slot) const {
    return elementAt(lookup(animalRow(animalID), "SkillNumArray"), slot).asList();
}
VariantMap PlayerManager::getAnimalRageSkillDescByAnimalID(int animalID) const {
    return elementAt(lookup(animalRow(animalID), "RageSkillDesc"), 0).asMap();
}
VariantList PlayerManager::getAnimalRageSkillNumArrayByAnimalID(int animalID) const {
    return elementAt(lookup(animalRow(animalID), "RageSkillNumArray"), 0).asList();
}
VariantMap PlayerManager::getAnimalLeaderSkillDescByAnimalID(int animalID, int index) const {
    return elementAt(lookup(animalRow(animalID), "LeadSkill"), index).asMap();
}
VariantList PlayerManager::getAnimalRareUnlockListByAnimalID(int animalID, int rare) const {
    if (rare == 9) return VariantList();
    return elementAt(lookup(animalRow(animalID), "RareUnlockList"), rare).asList();
}
VariantMap PlayerManager::getAnimalStarUnlockDictByAnimalID(int animalID, int star) const {
    if (star == 4) return VariantMap();
    return elementAt(elementAt(lookup(animalRow(animalID), "StarUnlockList"), star), 0).asMap();
}

int PlayerManager::getAnimalIDbyMaterialPiece(int materialID) const {
    for (std::size_t i = 0; i < animalTable()->size(); ++i) {
        const Variant& fuse = (*animalTable())[i].at("AnimalFuseDict");
        // Kinds without a fuse piece never match (not even material 0).
        if (fuse.has("MaterialID") && fuse.at("MaterialID").asInt() == materialID) return static_cast<int>(i);
    }
    return -1;
}

int PlayerManager::getAnimalFuseTotalCount() const {
    int count = 0;
    for (const Variant& row : *animalTable()) {
        if (row.at("IsBoss").asInt() == 0) ++count;
    }
    return count;
}

VariantList PlayerManager::constructAnimalDescByAnimalID(int animalID) const {
    return VariantList{animalID, 0, 0, intOf(animalRow(animalID), "InitStar"), -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

// =========================================================================
// Equipment
// =========================================================================

const VariantMap* PlayerManager::equipmentAt(int listID, const char* caller, int line) const {
    if (listID >= 0 && static_cast<std::size_t>(listID) < _equipmentList.size())
        return &_equipmentList[static_cast<std::size_t>(listID)].asMap();
    engine::logPrint(engine::LogPriority::Error, "assert", "%s function:%s line:%d", __FILE__, caller, line);
    return nullptr;
}

const VariantMap& PlayerManager::equipmentRow(int equipmentID) const {
    return elementAt(*equipmentTable(), equipmentID).asMap();
}
const VariantMap& PlayerManager::equipmentSetEffectRow(int setID) const {
    return elementAt(*equipmentSetEffectTable(), setID).asMap();
}

int PlayerManager::addEquipmentByEquipID(int equipmentID, int uniqueID) {
    return insertByUniqueID(_equipmentList, EquipmentEntry::make(uniqueID, equipmentID), uniqueID);
}

void PlayerManager::removeEquip(const VariantList& listIDs) {
    const std::vector<int> valid = validListIDs(listIDs, _equipmentList.size(), __func__);
    for (int listID : valid) {
        const VariantMap& piece = _equipmentList[static_cast<std::size_t>(listID)].asMap();
        const int uniqueID = intOf(piece, EquipmentEntry::kUniqueID);
        const std::string key =
            AnimalEntry::equipKey(getEquipmentTypeByEquipID(intOf(piece, EquipmentEntry::kEquipmentID)));
        for (Variant& animal : _animalList) {
            VariantMap& entry = animal.asMutableMap();
            if (entry.count(key) && intOf(entry, key) == uniqueID) entry[key] = -1;
        }
    }
    eraseListIDs(_equipmentList, valid);
}

int PlayerManager::getEquipmentIDByListID(int listID) const {
    if (listID < 0) return -1;
    const VariantMap* piece = EQUIPMENT_AT(listID);
    return piece ? intOf(*piece, EquipmentEntry::kEquipmentID) : -1;
}

int PlayerManager::getEquipmentUniqueIDByListID(int listID) const {
    if (listID < 0) return -1;
    const VariantMap* piece = EQUIPMENT_AT(listID);
    return piece ? intOf(*piece, EquipmentEntry::kUniqueID) : -1;
}

int PlayerManager::getEquipmentListIDByUniqueID(int uniqueID) const {
    for (std::size_t i = 0; i < _equipmentList.size(); ++i) {
        if (_equipmentList[i].at(EquipmentEntry::kUniqueID).asInt() == uniqueID) return static_cast<int>(i);
    }
    return -1;
}

VariantList PlayerManager::getEquipmentListByEquipType(int type) const {
    VariantList result;
    for (std::size_t i = 0; i < _equipmentList.size(); ++i) {
        if (getEquipmentTypeByEquipID(_equipmentList[i].at(EquipmentEntry::kEquipmentID).asInt()) == type)
            result.push_back(static_cast<int>(i));
    }
    return result;
}

bool PlayerManager::isEquipmentInUseByListID(int listID) const {
    const VariantMap* piece = EQUIPMENT_AT(listID);
    if (!piece) return false;
    const int uniqueID = intOf(*piece, EquipmentEntry::kUniqueID);
    const std::string key =
        AnimalEntry::equipKey(getEquipmentTypeByEquipID(intOf(*piece, EquipmentEntry::kEquipmentID)));
    for (const Variant& animal : _animalList) {
        if (animal.has(key) && animal.at(key).asInt() == uniqueID) return true;
    }
    return false;
}

int PlayerManager::getEquipmentGoldByListID(int listID) const {
    const VariantMap* piece = EQUIPMENT_AT(listID);
    return piece ? getEquipmentGoldByEquipID(intOf(*piece, EquipmentEntry::kEquipmentID)) : 0;
}

int PlayerManager::getAnimalEquipListIDByListID(int animalListID, int slot) const {
    const VariantMap* animal = ANIMAL_AT(animalListID);
    if (!animal || slot < 0 || slot >= AnimalEntry::kEquipSlots) return -1;
    const int uniqueID = intOf(*animal, AnimalEntry::equipKey(slot));
    if (uniqueID < 0) return -1;
    return getEquipmentListIDByUniqueID(uniqueID);
}

int PlayerManager::getAnimalEquipByListID(int animalListID, int slot) const {
    if (!ANIMAL_AT(animalListID)) return -1;
    return getEquipmentIDByListID(getAnimalEquipListIDByListID(animalListID, slot));
}

void PlayerManager::equipItem(int uniqueID, int animalListID, int slot) {
    // Checked first so that a bad animal changes nobody.
    if (!MUTABLE_ANIMAL_AT(animalListID)) return;
    if (uniqueID >= 0) unequipItemFromOtherAnimal(uniqueID);
    if (slot < 0 || slot >= AnimalEntry::kEquipSlots) return;
    (*MUTABLE_ANIMAL_AT(animalListID))[AnimalEntry::equipKey(slot)] = uniqueID;
}

void PlayerManager::unequipItemFromOtherAnimal(int uniqueID) {
    const int listID = getEquipmentListIDByUniqueID(uniqueID);
    if (listID < 0) return;
    const std::string key = AnimalEntry::equipKey(getEquipmentTypeByEquipID(getEquipmentIDByListID(listID)));
    for (Variant& animal : _animalList) {
        VariantMap& entry = animal.asMutableMap();
        if (entry.count(key) && intOf(entry, key) == uniqueID) {
            entry[key] = -1;
            return;
        }
    }
}

int PlayerManager::getAnimalEquipCountByRare(int rare) {
    if (rare >= 1 && rare <= 2) return 1;
    if (rare >= 3 && rare <= 5) return 2;
    if (rare >= 6 && rare <= 9) return 3;
    return 0;
}

// --- sets

namespace {
const VariantList& setEquipTable() {
    return DataManager::getInstance()->getArrayByFileName(PlayerManager::kSetEquipTable);
}

bool setHolds(const Variant& setRow, int equipmentID) {
    const VariantList& ids = setRow.at("SetEquipmentID").asList();
    return std::find(ids.begin(), ids.end(), Variant(equipmentID)) != ids.end();
}

int setEffectAt(const Variant& setRow, int index) {
    const Variant& effect = setRow.at("SetEffectID").at(static_cast<std::size_t>(index));
    return effect.isNull() ? -1 : effect.asInt();
}
}  // namespace

int PlayerManager::getEquipmentSetID(int equipmentID) const {
    const VariantList& sets = setEquipTable();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (setHolds(sets[i], equipmentID)) return static_cast<int>(i);
    }
    return -1;
}

int PlayerManager::getEquipmentInSetIndex(int equipmentID, int setID) const {
    if (setID < 0) return -1;
    const VariantList& ids = elementAt(setEquipTable(), setID).at("SetEquipmentID").asList();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i].asInt() == equipmentID) return static_cast<int>(i);
    }
    return -1;
}

int PlayerManager::getEquipmentSetNumberByEquipID_0(int equip0, int equip1, int equip2, int setID) const {
    if (setID < 0) return 0;
    const Variant& set = elementAt(setEquipTable(), setID);
    const int equips[3] = {equip0, equip1, equip2};
    int mask = 0;
    for (int i = 0; i < 3; ++i) {
        if (equips[i] >= 0 && setHolds(set, equips[i])) mask |= 1 << i;
    }
    return mask;
}

int PlayerManager::getEquipmentSetNumberByAnimalDesc(const VariantList& desc, int slot) const {
    if (desc.size() < static_cast<std::size_t>(AnimalEntry::DESC_EQUIP_0 + AnimalEntry::kEquipSlots)) {
        ENGINE_WARN("getEquipmentSetNumberByAnimalDesc: desc of %zu values", desc.size());
        return 0;
    }
    if (slot < 0 || slot >= AnimalEntry::kEquipSlots) return 0;
    const int e0 = desc[AnimalEntry::DESC_EQUIP_0].asInt();
    const int e1 = desc[AnimalEntry::DESC_EQUIP_0 + 1].asInt();
    const int e2 = desc[AnimalEntry::DESC_EQUIP_0 + 2].asInt();
    const int setID = getEquipmentSetID(desc[static_cast<std::size_t>(AnimalEntry::DESC_EQUIP_0 + slot)].asInt());
    return getEquipmentSetNumberByEquipID_0(e0, e1, e2, setID);
}

VariantList PlayerManager::computeEquipSetID(const VariantList& equipmentIDs) const {
    for (const Variant& set : setEquipTable()) {
        int count = 0;
        for (const Variant& id : equipmentIDs) {
            if (setHolds(set, id.asInt())) ++count;
        }
        if (count >= 3) return VariantList{setEffectAt(set, 0), setEffectAt(set, 1)};
        if (count == 2) return VariantList{setEffectAt(set, 0), -1};
    }
    return VariantList{-1, -1};
}

VariantList PlayerManager::computeEquipSetIDByEquipID_0(int equip0, int equip1, int equip2) const {
    return computeEquipSetID(VariantList{equip0, equip1, equip2});
}

// --- per equipment id

std::string PlayerManager::getEquipmentNameByEquipID(int id) const {
    return lookup(equipmentRow(id), "EquipmentName").asString();
}
std::string PlayerManager::getEquipmentNameDescByEquipID(int id) const {
    return lookup(equipmentRow(id), "NameDesc").asString();
}
int PlayerManager::getEquipmentRareByEquipID(int id) const { return intOf(equipmentRow(id), "RareLevel"); }
int PlayerManager::getEquipmentTypeByEquipID(int id) const { return intOf(equipmentRow(id), "EquipType"); }
int PlayerManager::getEquipmentOrderIDByEquipID(int id) const { return intOf(equipmentRow(id), "OrderID"); }
int PlayerManager::getEquipmentAtkPointByEquipID(int id) const { return intOf(equipmentRow(id), "AttackPoint"); }
int PlayerManager::getEquipmentDefPointByEquipID(int id) const { return intOf(equipmentRow(id), "DefencePoint"); }
int PlayerManager::getEquipmentGoldByEquipID(int id) const { return intOf(equipmentRow(id), "SellPrice"); }

#define EQUIP_ATTRIBUTE(function, key) \
    float PlayerManager::function(int id) const { return lookup(equipmentRow(id), "EquipAttribute").at(key).asFloat(); }
EQUIP_ATTRIBUTE(getEquipmentLifeByEquipID, "EquipLife")
EQUIP_ATTRIBUTE(getEquipmentLifeRateByEquipID, "EquipLifeRate")
EQUIP_ATTRIBUTE(getEquipmentArmorByEquipID, "EquipArmor")
EQUIP_ATTRIBUTE(getEquipmentArmorRateByEquipID, "EquipArmorRate")
EQUIP_ATTRIBUTE(getEquipmentDamageByEquipID, "EquipDamage")
EQUIP_ATTRIBUTE(getEquipmentDamageRateByEquipID, "EquipDamageRate")
EQUIP_ATTRIBUTE(getEquipmentLifeRecoverByEquipID, "EquipLifeRecover")
EQUIP_ATTRIBUTE(getEquipmentLifeRecoverRateByEquipID, "EquipLifeRecoverRate")
#undef EQUIP_ATTRIBUTE

int PlayerManager::getEquipmentAPProvideByEquipID(int id) const {
    return lookup(equipmentRow(id), "EquipAttribute").at("EquipApProvide").asInt();
}

#define SET_ATTRIBUTE(function, key)                                                     \
    float PlayerManager::function(int setID) const {                                     \
        return lookup(equipmentSetEffectRow(setID), "EquipAttribute").at(key).asFloat(); \
    }
SET_ATTRIBUTE(getEquipmentSetLifeByEquipSetID, "EquipLife")
SET_ATTRIBUTE(getEquipmentSetLifeRateByEquipSetID, "EquipLifeRate")
SET_ATTRIBUTE(getEquipmentSetArmorByEquipSetID, "EquipArmor")
SET_ATTRIBUTE(getEquipmentSetArmorRateByEquipSetID, "EquipArmorRate")
SET_ATTRIBUTE(getEquipmentSetDamageByEquipSetID, "EquipDamage")
SET_ATTRIBUTE(getEquipmentSetDamageRateByEquipSetID, "EquipDamageRate")
SET_ATTRIBUTE(getEquipmentSetLifeRecoverByEquipSetID, "EquipLifeRecover")
SET_ATTRIBUTE(getEquipmentSetLifeRecoverRateByEquipSetID, "EquipLifeRecoverRate")
#undef SET_ATTRIBUTE

// --- fusing

bool PlayerManager::isEquipFuseAvaliable() const {
    for (const Variant& row : *equipmentTable()) {
        // Rows without a fuse piece are not fusable (not "0 of material 0").
        if (!row.has("EquipMaterialID")) continue;
        if (getCountOfMaterialByMaterialID(row.at("EquipMaterialID").asInt()) >= row.at("EquipMaterialNum").asInt())
            return true;
    }
    return false;
}

int PlayerManager::getEquipmentIDbyMaterialPiece(int materialID) const {
    for (std::size_t i = 0; i < equipmentTable()->size(); ++i) {
        const Variant& row = (*equipmentTable())[i];
        if (row.has("EquipMaterialID") && row.at("EquipMaterialID").asInt() == materialID) return static_cast<int>(i);
    }
    return -1;
}

int PlayerManager::getEquipmentFuseTotalCount() const { return static_cast<int>(equipmentTable()->size()); }

// =========================================================================
// Materials
// =========================================================================

const VariantMap* PlayerManager::materialAt(int listID, const char* caller, int line) const {
    if (listID >= 0 && static_cast<std::size_t>(listID) < _materialList.size())
        return &_materialList[static_cast<std::size_t>(listID)].asMap();
    engine::logPrint(engine::LogPriority::Error, "assert", "%s function:%s line:%d", __FILE__, caller, line);
    return nullptr;
}

const VariantMap& PlayerManager::materialRow(int materialID) const {
    return elementAt(*materialTable(), materialID).asMap();
}

int PlayerManager::addMaterialByMatID(int materialID, int count) {
    const int listID = getMaterialListIDByMaterialID(materialID);
    if (listID >= 0) {
        VariantMap& entry = _materialList[static_cast<std::size_t>(listID)].asMutableMap();
        const int total = intOf(entry, MaterialEntry::kMaterialCount) + count;
        entry[MaterialEntry::kMaterialCount] = total;
        return total;
    }
    _materialList.push_back(MaterialEntry::make(materialID, count));
    return count;
}

void PlayerManager::removeMaterial(const VariantList& entries) {
    std::vector<int> marked;
    for (const Variant& sale : entries) {
        const int listID = sale.at("ListID").asInt();
        if (listID < 0 || static_cast<std::size_t>(listID) >= _materialList.size()) {
            ENGINE_WARN("removeMaterial: skipped list id %d of %zu", listID, _materialList.size());
            continue;
        }
        VariantMap& entry = _materialList[static_cast<std::size_t>(listID)].asMutableMap();
        const int held = intOf(entry, MaterialEntry::kMaterialCount);
        const int sold = sale.at("SellCount").asInt();
        if (sold >= held) {
            marked.push_back(listID);
        } else {
            entry[MaterialEntry::kMaterialCount] = held - sold;
        }
    }
    eraseListIDs(_materialList, marked);
}

void PlayerManager::removeMaterialByMaterialID(int materialID, int count) {
    const int listID = getMaterialListIDByMaterialID(materialID);
    if (listID < 0) return;
    VariantMap& entry = _materialList[static_cast<std::size_t>(listID)].asMutableMap();
    const int held = intOf(entry, MaterialEntry::kMaterialCount);
    if (count >= held) {
        _materialList.erase(_materialList.begin() + listID);
    } else {
        entry[MaterialEntry::kMaterialCount] = held - count;
    }
}

int PlayerManager::getCountOfMaterialByMaterialID(int materialID) const {
    const int listID = getMaterialListIDByMaterialID(materialID);
    if (listID < 0) return 0;
    return _materialList[static_cast<std::size_t>(listID)].at(MaterialEntry::kMaterialCount).asInt();
}

int PlayerManager::getMaterialListIDByMaterialID(int materialID) const {
    for (std::size_t i = 0; i < _materialList.size(); ++i) {
        if (_materialList[i].at(MaterialEntry::kMaterialID).asInt() == materialID) return static_cast<int>(i);
    }
    return -1;
}

int PlayerManager::getMaterialIDByListID(int listID) const {
    if (listID < 0) return -1;
    const VariantMap* entry = MATERIAL_AT(listID);
    return entry ? intOf(*entry, MaterialEntry::kMaterialID) : -1;
}

VariantList PlayerManager::getPartOfMaterialList(bool heart) const {
    VariantList result;
    for (std::size_t i = 0; i < _materialList.size(); ++i) {
        const int materialID = _materialList[i].at(MaterialEntry::kMaterialID).asInt();
        if (isMaterialHeartByMaterialID(materialID) != heart) continue;
        // A stack size below 1 would never use the count up.
        const int stack = std::max(1, getMaterialMaxStackNumByMaterialID(materialID));
        const int count = _materialList[i].at(MaterialEntry::kMaterialCount).asInt();
        // The count comes from the server: a wild one must not fill memory.
        int stacks = count > 0 ? count / stack + (count % stack ? 1 : 0) : 0;
        if (stacks > kMaxMaterialStacks) {
            ENGINE_WARN("material %d: %d stacks shown as %d", materialID, stacks, kMaxMaterialStacks);
            stacks = kMaxMaterialStacks;
        }
        result.insert(result.end(), static_cast<std::size_t>(stacks), engine::Variant(static_cast<int>(i)));
    }
    return result;
}

int PlayerManager::getCountOfMaterialByListID(int listID) const {
    const VariantMap* entry = MATERIAL_AT(listID);
    return entry ? intOf(*entry, MaterialEntry::kMaterialCount) : 0;
}
int PlayerManager::getMaterialRareByListID(int listID) const {
    return getMaterialRareByMaterialID(getMaterialIDByListID(listID));
}
int PlayerManager::getMaterialGoldByListID(int listID) const {
    return getMaterialGoldByMaterialID(getMaterialIDByListID(listID));
}
bool PlayerManager::isMaterialHeartByListID(int listID) const {
    return isMaterialHeartByMaterialID(getMaterialIDByListID(listID));
}
int PlayerManager::getMaterialMaxStackNumByListID(int listID) const {
    return getMaterialMaxStackNumByMaterialID(getMaterialIDByListID(listID));
}

std::string PlayerManager::getMaterialNameByMaterialID(int id) const {
    return lookup(materialRow(id), "Name").asString();
}
int PlayerManager::getMaterialRareByMaterialID(int id) const { return intOf(materialRow(id), "RareLevel"); }
int PlayerManager::getMaterialMaxStackNumByMaterialID(int id) const { return intOf(materialRow(id), "MaxStackNum"); }
bool PlayerManager::isMaterialHeartByMaterialID(int id) const { return lookup(materialRow(id), "IsHeart").asBool(); }
int PlayerManager::getMaterialTypeIDByMaterialID(int id) const { return intOf(materialRow(id), "OrderID"); }
int PlayerManager::getMaterialGoldByMaterialID(int id) const { return intOf(materialRow(id), "Price"); }
std::string PlayerManager::getMaterialDescByMaterialID(int id) const {
    return lookup(materialRow(id), "Desc").asString();
}
std::string PlayerManager::getMaterialDesc1ByMaterialID(int id) const {
    return lookup(materialRow(id), "DescLine1").asString();
}
std::string PlayerManager::getMaterialDesc2ByMaterialID(int id) const {
    return lookup(materialRow(id), "DescLine2").asString();
}
bool PlayerManager::isMaterialLuckDrawPaidByMaterialID(int id) const {
    return lookup(materialRow(id), "IsLuckDrawPaid").asBool();
}
bool PlayerManager::isMaterialSpecialEventPaidByMaterialID(int id) const {
    return lookup(materialRow(id), "IsSpecialEvent").asBool();
}

#define MATERIAL_ATTRIBUTE(function, key)                                      \
    float PlayerManager::function(int id) const {                              \
        return lookup(materialRow(id), "MaterialAttribute").at(key).asFloat(); \
    }
MATERIAL_ATTRIBUTE(getMaterialLifeByMaterialID, "MaterialLife")
MATERIAL_ATTRIBUTE(getMaterialLifeRateByMaterialID, "MaterialLifeRate")
MATERIAL_ATTRIBUTE(getMaterialArmorByMaterialID, "MaterialArmor")
MATERIAL_ATTRIBUTE(getMaterialArmorRateByMaterialID, "MaterialArmorRate")
MATERIAL_ATTRIBUTE(getMaterialDamageByMaterialID, "MaterialDamage")
MATERIAL_ATTRIBUTE(getMaterialDamageRateByMaterialID, "MaterialDamageRate")
MATERIAL_ATTRIBUTE(getMaterialLifeRecoverByMaterialID, "MaterialLifeRecover")
MATERIAL_ATTRIBUTE(getMaterialLifeRecoverRateByMaterialID, "MaterialLifeRecoverRate")
#undef MATERIAL_ATTRIBUTE

// =========================================================================
// Reward intake
// =========================================================================

void PlayerManager::loadSettleItemsFromArray(VariantList& entries) {
    for (const Variant& original : entries) {
        const VariantList entry = original.asList();
        if (entry.empty()) {
            ENGINE_WARN("loadSettleItemsFromArray: skipped an empty entry");
            continue;
        }
        const int type = entry[0].asInt();
        const int required = SettleItemEntry::requiredLength(type);
        if (required == 0) continue;  // credited through the reply's own keys
        if (entry.size() < static_cast<std::size_t>(required)) {
            ENGINE_WARN("loadSettleItemsFromArray: skipped a code %d entry of %zu values", type, entry.size());
            continue;
        }
        const auto value = [&entry](int index) { return entry[static_cast<std::size_t>(index)].asInt(); };
        switch (type) {
            case ITEM_TYPE_DIAMOND:
                addDiamond(value(2));
                break;
            case ITEM_TYPE_ANIMAL:
                addAnimalByAnimalDesc(VariantList(entry.begin() + SettleItemEntry::kPayloadStart, entry.end()));
                refreshReformableAnimalArray();
                break;
            case ITEM_TYPE_EQUIPMENT:
                addEquipmentByEquipID(value(3), value(2));
                break;
            case ITEM_TYPE_MATERIAL:
                addMaterialByMatID(value(2), value(3));
                break;
            case ITEM_TYPE_RAID_CARD:
                addRaidCard(value(2));
                break;
            case ITEM_TYPE_RIFT_COIN:
                addRiftCoin(value(2));
                break;
            default:
                break;
        }
    }
}

// =========================================================================
// Animal levels and attribute formulas
// =========================================================================

int PlayerManager::getAnimalLevelByAnimalID(int, int exp) const {
    return thresholdLevel(*animalExpTable(), nullptr, exp);
}

int PlayerManager::getAnimalNextExpByAnimalID(int, int exp) const {
    return toNextLevel(*animalExpTable(), nullptr, exp);
}

int PlayerManager::getAnimalLevelByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal) return 0;
    return getAnimalLevelByAnimalID(intOf(*animal, AnimalEntry::kAnimalID), intOf(*animal, AnimalEntry::kAnimalExp));
}

int PlayerManager::getAnimalLevelUpFeatByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal) return 0;
    const int level = getAnimalLevelByAnimalID(0, intOf(*animal, AnimalEntry::kAnimalExp));
    return elementAt(*animalLevelUpTable(), level + 1).asInt();
}

int PlayerManager::getPlayerMaxAnimalLevelByLevel(int playerLevel) const {
    return elementAt(*playerExpTable(), playerLevel).at("AnimalMaxLevel").asInt();
}

float PlayerManager::getAttribute(const std::string& key, int animalID, bool isMirror, int level, int rare,
                                  int star) const {
    const Variant& kind =
        elementAt(lookup(*attributeTable(), isMirror ? "MirrorAttribute" : "NormalAttribute"), animalID);
    const float init = elementAt(kind.at("InitValue"), rare).at(key).asFloat();
    const VariantList& bands = elementAt(kind.at("DeltaValue"), star).at(key).asList();
    float result = 0.0f;
    return AttributeBand::evaluate(init, bands, level, &result) ? result : 0.0f;
}

float PlayerManager::getValue(const std::string& key, int animalID, int level, int rare, int star) const {
    const Variant& kind = elementAt(lookup(*attributeTable(), "Value"), animalID);
    const float init = static_cast<float>(static_cast<int>(elementAt(kind.at("InitValue"), rare).at(key).asFloat()));
    const VariantList& bands = elementAt(kind.at("DeltaValue"), star).at(key).asList();
    float result = 0.0f;
    const bool found = AttributeBand::evaluate(init, bands, level, &result);
    ENGINE_ASSERT(found);
    return found ? result : 0.0f;
}

int PlayerManager::slotMaterialID(int animalID, int rare, int slot) const {
    const Variant& slotRow = elementAt(elementAt(lookup(animalRow(animalID), "RareUnlockList"), rare), slot);
    return slotRow.has("MaterialID") ? slotRow.at("MaterialID").asInt() : -1;
}

PlayerManager::Bonus PlayerManager::equipmentBonus(AttributeKind kind, int equipmentID) const {
    switch (kind) {
        case ATTR_LIFE:
            return {getEquipmentLifeByEquipID(equipmentID), getEquipmentLifeRateByEquipID(equipmentID)};
        case ATTR_ARMOR:
            return {getEquipmentArmorByEquipID(equipmentID), getEquipmentArmorRateByEquipID(equipmentID)};
        case ATTR_DAMAGE:
            return {getEquipmentDamageByEquipID(equipmentID), getEquipmentDamageRateByEquipID(equipmentID)};
    }
    return {};
}

PlayerManager::Bonus PlayerManager::setBonus(AttributeKind kind, int setID) const {
    switch (kind) {
        case ATTR_LIFE:
            return {getEquipmentSetLifeByEquipSetID(setID), getEquipmentSetLifeRateByEquipSetID(setID)};
        case ATTR_ARMOR:
            return {getEquipmentSetArmorByEquipSetID(setID), getEquipmentSetArmorRateByEquipSetID(setID)};
        case ATTR_DAMAGE:
            return {getEquipmentSetDamageByEquipSetID(setID), getEquipmentSetDamageRateByEquipSetID(setID)};
    }
    return {};
}

PlayerManager::Bonus PlayerManager::materialBonus(AttributeKind kind, int materialID) const {
    switch (kind) {
        case ATTR_LIFE:
            return {getMaterialLifeByMaterialID(materialID), getMaterialLifeRateByMaterialID(materialID)};
        case ATTR_ARMOR:
            return {getMaterialArmorByMaterialID(materialID), getMaterialArmorRateByMaterialID(materialID)};
        case ATTR_DAMAGE:
            return {getMaterialDamageByMaterialID(materialID), getMaterialDamageRateByMaterialID(materialID)};
    }
    return {};
}

int PlayerManager::computeBaseAttribute(AttributeKind kind, int animalID, int level, int star, int rare,
                                        const int equip[3], const int slots[4]) const {
    const std::string key = kAttributeNames[kind];
    int v = static_cast<int>(getAttribute(key, animalID, false, level, rare, star));
    float r = getAttribute(key + "Rate", animalID, false, level, rare, star);

    // Every step truncates after a single-precision addition.
    for (int i = 0; i < 3; ++i) {
        if (equip[i] < 0) continue;
        const Bonus bonus = equipmentBonus(kind, equip[i]);
        v = static_cast<int>(static_cast<float>(v) + bonus.value);
        r += bonus.rate;
    }
    for (const Variant& set : computeEquipSetIDByEquipID_0(equip[0], equip[1], equip[2])) {
        const int setID = set.asInt();
        if (setID < 0) continue;
        const Bonus bonus = setBonus(kind, setID);
        v = static_cast<int>(static_cast<float>(v) + bonus.value);
        r += bonus.rate;
    }
    for (int k = 0; k < 4; ++k) {
        const int n = slots[k];
        if (n < 1) continue;
        const int material = slotMaterialID(animalID, rare, k);
        if (material < 0) continue;
        const float count = static_cast<float>(n);
        const Bonus bonus = materialBonus(kind, material);
        v = static_cast<int>(static_cast<float>(v) + bonus.value * count);
        r += count * bonus.rate;
    }
    return static_cast<int>(r * static_cast<float>(v));
}

int PlayerManager::computeRecover(int animalID, int level, int star, int rare, const int equip[3],
                                  const int slots[4]) const {
    const int base = static_cast<int>(getValue("LifeRecover", animalID, level, rare, star));
    float sum = 0.0f;
    float rate = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (equip[i] < 0) continue;
        sum += getEquipmentLifeRecoverByEquipID(equip[i]);
        rate += getEquipmentLifeRecoverRateByEquipID(equip[i]);
    }
    for (const Variant& set : computeEquipSetIDByEquipID_0(equip[0], equip[1], equip[2])) {
        const int setID = set.asInt();
        if (setID < 0) continue;
        sum += getEquipmentSetLifeRecoverByEquipSetID(setID);
        rate += getEquipmentSetLifeRecoverRateByEquipSetID(setID);
    }
    for (int k = 0; k < 4; ++k) {
        if (slots[k] < 1) continue;
        const int material = slotMaterialID(animalID, rare, k);
        if (material < 0) continue;
        const float count = static_cast<float>(slots[k]);
        sum += getMaterialLifeRecoverByMaterialID(material) * count;
        rate += getMaterialLifeRecoverRateByMaterialID(material) * count;
    }
    const int v = static_cast<int>(static_cast<float>(base) + sum);
    if (v < 1) return v;
    return static_cast<int>((1.0f + rate) * static_cast<float>(v));
}

int PlayerManager::getAnimalHPByAnimalID(int animalID, int level, int star, int rare, int equip0, int equip1,
                                         int equip2, int slot0, int slot1, int slot2, int slot3) const {
    const int equip[3] = {equip0, equip1, equip2};
    const int slots[4] = {slot0, slot1, slot2, slot3};
    return computeBaseAttribute(ATTR_LIFE, animalID, level, star, rare, equip, slots);
}
int PlayerManager::getAnimalDefendByAnimalID(int animalID, int level, int star, int rare, int equip0, int equip1,
                                             int equip2, int slot0, int slot1, int slot2, int slot3) const {
    const int equip[3] = {equip0, equip1, equip2};
    const int slots[4] = {slot0, slot1, slot2, slot3};
    return computeBaseAttribute(ATTR_ARMOR, animalID, level, star, rare, equip, slots);
}
int PlayerManager::getAnimalAttackByAnimalID(int animalID, int level, int star, int rare, int equip0, int equip1,
                                             int equip2, int slot0, int slot1, int slot2, int slot3) const {
    const int equip[3] = {equip0, equip1, equip2};
    const int slots[4] = {slot0, slot1, slot2, slot3};
    return computeBaseAttribute(ATTR_DAMAGE, animalID, level, star, rare, equip, slots);
}
int PlayerManager::getAnimalRecoverByAnimalID(int animalID, int level, int star, int rare, int equip0, int equip1,
                                              int equip2, int slot0, int slot1, int slot2, int slot3) const {
    const int equip[3] = {equip0, equip1, equip2};
    const int slots[4] = {slot0, slot1, slot2, slot3};
    return computeRecover(animalID, level, star, rare, equip, slots);
}
int PlayerManager::getAnimalAPProvideByAnimalID(int animalID, int level, int star, int rare, int equip0, int equip1,
                                                int equip2, int, int, int, int) const {
    int ap = static_cast<int>(getAttribute("ApProvide", animalID, false, level, rare, star));
    for (int e : {equip0, equip1, equip2}) {
        if (e >= 0) ap += getEquipmentAPProvideByEquipID(e);
    }
    return ap;
}
int PlayerManager::getAnimalGoldByAnimalID(int animalID, int level, int rare, int star) const {
    return static_cast<int>(getValue("SellPrice", animalID, level, rare, star));
}

bool PlayerManager::ownedAnimalValues(int listID, const char* caller, int line, int* animalID, int* level, int* rare,
                                      int* star, int equip[3], int slots[4]) const {
    const VariantMap* animal = animalAt(listID, caller, line);
    if (!animal) return false;
    *animalID = intOf(*animal, AnimalEntry::kAnimalID);
    *level = getAnimalLevelByAnimalID(*animalID, intOf(*animal, AnimalEntry::kAnimalExp));
    *rare = intOf(*animal, AnimalEntry::kAnimalRare);
    *star = intOf(*animal, AnimalEntry::kAnimalStar);
    for (int i = 0; i < 3; ++i) equip[i] = getAnimalEquipByListID(listID, i);
    for (int k = 0; k < 4; ++k) slots[k] = intOf(*animal, AnimalEntry::slotKey(k));
    return true;
}

#define OWNED_ANIMAL_VALUE(function, compute)                                                                  \
    int PlayerManager::function(int listID) const {                                                            \
        int id, level, rare, star, equip[3], slots[4];                                                         \
        if (!ownedAnimalValues(listID, __func__, __LINE__, &id, &level, &rare, &star, equip, slots)) return 0; \
        return compute;                                                                                        \
    }
OWNED_ANIMAL_VALUE(getAnimalHPByListID, computeBaseAttribute(ATTR_LIFE, id, level, star, rare, equip, slots))
OWNED_ANIMAL_VALUE(getAnimalDefendByListID, computeBaseAttribute(ATTR_ARMOR, id, level, star, rare, equip, slots))
OWNED_ANIMAL_VALUE(getAnimalAttackByListID, computeBaseAttribute(ATTR_DAMAGE, id, level, star, rare, equip, slots))
OWNED_ANIMAL_VALUE(getAnimalRecoverByListID, computeRecover(id, level, star, rare, equip, slots))
OWNED_ANIMAL_VALUE(getAnimalAPProvideByListID,
                   getAnimalAPProvideByAnimalID(id, level, star, rare, equip[0], equip[1], equip[2], 0, 0, 0, 0))
OWNED_ANIMAL_VALUE(getAnimalGoldByListID, getAnimalGoldByAnimalID(id, level, rare, star))
#undef OWNED_ANIMAL_VALUE

bool PlayerManager::getAnimalAttribute(int listID, int level, int& hp, int& attack, int& defend, int& recover) const {
    if (level > kMaxAnimalLevel) return false;
    int id, ownLevel, rare, star, equip[3], slots[4];
    if (!ownedAnimalValues(listID, __func__, __LINE__, &id, &ownLevel, &rare, &star, equip, slots)) return false;
    hp = computeBaseAttribute(ATTR_LIFE, id, level, star, rare, equip, slots);
    attack = computeBaseAttribute(ATTR_DAMAGE, id, level, star, rare, equip, slots);
    defend = computeBaseAttribute(ATTR_ARMOR, id, level, star, rare, equip, slots);
    recover = computeRecover(id, level, star, rare, equip, slots);
    return true;
}

bool PlayerManager::calculateAnimalAttributeDiffByListID(int listID, int& hp, int& attack, int& defend,
                                                         int& recover) const {
    hp = attack = defend = recover = 0;
    int id, level, rare, star, equip[3], slots[4];
    if (!ownedAnimalValues(listID, __func__, __LINE__, &id, &level, &rare, &star, equip, slots)) return false;
    if (level > kMaxAnimalLevel - 1) return false;
    hp = computeBaseAttribute(ATTR_LIFE, id, level + 1, star, rare, equip, slots) -
         computeBaseAttribute(ATTR_LIFE, id, level, star, rare, equip, slots);
    attack = computeBaseAttribute(ATTR_DAMAGE, id, level + 1, star, rare, equip, slots) -
             computeBaseAttribute(ATTR_DAMAGE, id, level, star, rare, equip, slots);
    defend = computeBaseAttribute(ATTR_ARMOR, id, level + 1, star, rare, equip, slots) -
             computeBaseAttribute(ATTR_ARMOR, id, level, star, rare, equip, slots);
    recover =
        computeRecover(id, level + 1, star, rare, equip, slots) - computeRecover(id, level, star, rare, equip, slots);
    return true;
}

// --- skills

int PlayerManager::getAnimalSkillCountByRare(int rare) {
    static const int kSkills[] = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4};
    return rare >= 0 && rare <= 9 ? kSkills[rare] : 0;
}

int PlayerManager::getAnimalColorRareByRare(int rare) {
    static const int kColours[] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3};
    return rare >= 0 && rare <= 9 ? kColours[rare] : 0;
}

int PlayerManager::getAnimalSkillMaxLevelByAnimalLevel(int level, int skillSlot) {
    switch (skillSlot) {
        case 0:
            return level;
        case 1:
        case 2:
            return level / 2;
        case 3:
            return level / 5;
        default:
            return 0;
    }
}

float PlayerManager::getAnimalSkillNumber(int skillRow, int numberIndex, int level) const {
    const VariantList& table = DataManager::getInstance()->getArrayByFileName(kSkillAttributeTable);
    const VariantList& bands = elementAt(elementAt(table, skillRow), numberIndex).asList();
    const Variant* band = AttributeBand::find(bands, level);
    if (band == nullptr) return 0.0f;
    return AttributeBand::apply(band->at("InitValue").asFloat(), *band, level);
}

std::string PlayerManager::getFinalAnimalSkillDescByAnimalID(int skillRow, const std::string& textKey, int level,
                                                             bool showGain) const {
    std::string text = LocalizationManager::getInstance()->getLocalStringByKey(textKey);
    for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[')) {
        const std::size_t close = text.find(']', open);
        if (close == std::string::npos) {
            ENGINE_WARN("skill text %s: unclosed placeholder", textKey.c_str());
            break;
        }
        const std::string inner = text.substr(open + 1, close - open - 1);
        const std::size_t comma = inner.find(',');
        const int index = engine::parseLeadingInt(inner.substr(0, comma));
        const std::string format = comma == std::string::npos ? std::string() : inner.substr(comma + 1);

        float v = getAnimalSkillNumber(skillRow, index, level);
        if (showGain) {
            v -= getAnimalSkillNumber(skillRow, index, level - 1);
            if (v <= 0.0f) return std::string();
        }
        std::string replacement;
        if (format == "F" || format == "f") {
            replacement = engine::formatText("%d%%", static_cast<int>(v * 100.0f));
        } else if (format == "S" || format == "s") {
            replacement = engine::formatText("%d%%", static_cast<int>((1.0f - v) * 100.0f));
        } else if (format == "D" || format == "d") {
            replacement = engine::formatText("%d", static_cast<int>(v));
        }
        text.replace(open, close - open + 1, replacement);
    }
    return text;
}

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

NetManager& PlayerManager::net() const { return _net ? *_net : *NetManager::getInstance(); }

void PlayerManager::askEnergy() {
    _energyRequested = true;
    net().sendMessage(MSG_ASK_ENERGY);
}

void PlayerManager::applyEnergyReply(const VariantMap& reply) {
    if (reply.count("errno")) {
        raiseFatalError(intOf(reply, "errno"));
        return;
    }
    if (reply.empty()) return;
    _energy = intOf(reply, "energy");
    _energyTime = intOf(reply, "energytime");
    _skillPoint = intOf(reply, "skillpoint");
    _skillPointTime = intOf(reply, "skillcd");
    _refreshTimers = lookup(reply, "timer_array").asList();
    if (energyChangeDelegate) energyChangeDelegate->energyChanged();
}

void PlayerManager::managerCheck(float) {
    // Only askEnergy sends the query; until it has, the tick leaves the
    // facade (and its connection) unmade.
    if (_energyRequested && net().newMessage(MSG_ASK_ENERGY) == 1 && net().receieveMessage(MSG_ASK_ENERGY) == 1) {
        const VariantMap reply = net().getReceieveBody();  // the facade's copy goes with the next take
        applyEnergyReply(reply);
    }

    if (_energy >= getPlayerMaxEnergy()) {
        _energyTime = 0;
    } else {
        const int before = _energyTime;
        _energyTime -= 1;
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
        timer = seconds >= 2 ? seconds - 1 : kDailyWrap;
    }
}

int PlayerManager::getPlayerEnergyTotalTime() const {
    const int missing = getPlayerMaxEnergy() - _energy;
    if (missing <= 1) return _energyTime;
    return _energyTime + (missing - 1) * staminaCycle();
}

int PlayerManager::getPlayerTotalSkillPointTime() const {
    const int missing = getMaxSkillPointsNum() - _skillPoint;
    if (missing <= 0) return 0;
    return _skillPointTime + (missing - 1) * kSkillPointCycle;
}

// =========================================================================
// Mail and friends
// =========================================================================

namespace {

// The first entry whose key holds the id, or null.
template <class List>
auto firstWith(List& entries, const char* key, int id) -> decltype(&entries.front()) {
    for (auto& entry : entries) {
        if (entry.isMap() && entry.at(key).asInt() == id) return &entry;
    }
    return nullptr;
}

VariantMap copyOf(const Variant* entry) { return entry ? entry->asMap() : VariantMap(); }

bool eraseFirstWith(VariantList& entries, const char* key, int id) {
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->isMap() && it->at(key).asInt() == id) {
            entries.erase(it);
            return true;
        }
    }
    return false;
}

}  // namespace

VariantMap PlayerManager::getMailDescByMailID(int mailID) const {
    return copyOf(firstWith(_mailList, "mailid", mailID));
}

void PlayerManager::addMailByDesc(const VariantMap& mail) {
    const int id = intOf(mail, "mailid");
    auto at = _mailList.begin();
    while (at != _mailList.end() && at->at("mailid").asInt() >= id) ++at;
    _mailList.insert(at, mail);
    const int capacity = DataManager::getInstance()->getConstantParam("DEFAULT_MAIL_LIST_SIZE").asInt();
    if (static_cast<int>(_mailList.size()) > capacity) _mailList.pop_back();
}

void PlayerManager::removeMailByID(int mailID) {
    if (mailID < 0) {
        _mailList.clear();
        return;
    }
    eraseFirstWith(_mailList, "mailid", mailID);
}

void PlayerManager::setMailRead(int mailID) {
    if (Variant* mail = firstWith(_mailList, "mailid", mailID)) (*mail)["isread"] = 1;
}

bool PlayerManager::isMailRead(int mailID) const {
    const Variant* mail = firstWith(_mailList, "mailid", mailID);
    return mail && mail->at("isread").asBool();
}

bool PlayerManager::hasNewMail() const {
    for (const Variant& mail : _mailList) {
        if (!mail.at("isread").asBool()) return true;
    }
    return false;
}

bool PlayerManager::isPlayerAlreadyFriend(int userID) const {
    return firstWith(_friendList, "userid", userID) != nullptr;
}

void PlayerManager::addFriendByDesc(const VariantMap& friendDesc) { _friendList.push_back(friendDesc); }

void PlayerManager::removeFriendByID(int userID) { eraseFirstWith(_friendList, "userid", userID); }

void PlayerManager::updateFriendTime(const VariantMap& body) {
    if (Variant* entry = firstWith(_friendList, "userid", intOf(body, "userid"))) {
        (*entry)["time"] = intOf(body, "time");
    }
}

VariantMap PlayerManager::getFriendDescByFriendUserID(int userID) const {
    if (userID == kTutorialFriendUserID) {
        return DataManager::getInstance()->getDictionaryByFileName(kTutorialFriendTable);
    }
    if (const Variant* entry = firstWith(_friendList, "userid", userID)) return entry->asMap();
    return copyOf(firstWith(_randomFriendList, "userid", userID));
}

void PlayerManager::setFriendUsed(int userID) {
    if (userID == kTutorialFriendUserID) return;
    Variant* entry = firstWith(_randomFriendList, "userid", userID);
    if (!entry) entry = firstWith(_friendList, "userid", userID);
    if (entry) (*entry)["choose"] = 1;
}

bool PlayerManager::isFacebookBinded() const {
    // Facebook ids pass 32 bits, so only the digits are looked at.
    std::size_t at = _facebookID.find_first_not_of(" \t");
    if (at == std::string::npos) return false;
    if (_facebookID[at] == '+' || _facebookID[at] == '-') ++at;
    for (; at < _facebookID.size() && std::isdigit(static_cast<unsigned char>(_facebookID[at])); ++at) {
        if (_facebookID[at] != '0') return true;
    }
    return false;
}

VariantList PlayerManager::getFacebookFriendListUnexpired() const {
    VariantList available;
    for (const Variant& entry : _facebookFriendList) {
        if (entry.at("time").asInt() == 0) available.push_back(entry);
    }
    return available;
}

VariantMap PlayerManager::getFacebookFriendDescByFriendUserID(int userID, int serverID) const {
    for (const Variant& entry : _facebookFriendList) {
        if (entry.at("userid").asInt() == userID && entry.at("serverid").asInt() == serverID) return entry.asMap();
    }
    return {};
}

bool PlayerManager::isFacebookFriendByFriend(int userID, int serverID) const {
    return !getFacebookFriendDescByFriendUserID(userID, serverID).empty();
}

// =========================================================================
// Teams
// =========================================================================

namespace {

// Answers as fresh adventure and rift records do.
class StandInTeamRecords : public TeamModeRecords {
public:
    VariantMap getAdvFriendDesc() override { return {}; }
    int getPlayerAnimalHpByUniqueID(int) override { return kFullRiftLife; }
    int getMinRiftLevel() override { return kMinRiftLevel; }
};

}  // namespace

TeamModeRecords& PlayerManager::teamRecords() const {
    static StandInTeamRecords standIn;
    return _teamRecords ? *_teamRecords : standIn;
}

VariantList* PlayerManager::mutableTeam(int team, const char* caller, int line) {
    if (team < 0 || team >= static_cast<int>(_teamList.size()) || !_teamList[static_cast<std::size_t>(team)].isList()) {
        engine::logPrint(engine::LogPriority::Error, "assert", "%s function:%s line:%d", __FILE__, caller, line);
        return nullptr;
    }
    return &_teamList[static_cast<std::size_t>(team)].asMutableList();
}

void PlayerManager::setGroupMember(int team, int position, int listID) {
    VariantList* members = mutableTeam(team, __func__, __LINE__);
    if (!members) return;
    ENGINE_ASSERT(position >= 0 && position < static_cast<int>(members->size()));
    if (position < 0 || position >= static_cast<int>(members->size())) return;
    (*members)[static_cast<std::size_t>(position)] = listID < 0 ? -1 : getAnimalUniqueIDByListID(listID);
}

void PlayerManager::setGroupLeader(int team, int uniqueID) {
    const VariantList members = getGroupList(team);
    for (std::size_t position = 0; position < members.size(); ++position) {
        if (members[position].asInt() != uniqueID) continue;
        ENGINE_ASSERT(team < static_cast<int>(_leaderList.size()));
        if (team < static_cast<int>(_leaderList.size()))
            _leaderList[static_cast<std::size_t>(team)] = static_cast<int>(position);
        return;
    }
    ENGINE_ASSERT(false);  // no position holds the UniqueID
}

int PlayerManager::getLeaderUniqueID(int team) const {
    const int position = elementAt(_leaderList, team).asInt();
    if (position < 0) return -1;
    const VariantList members = getGroupList(team);
    const Variant& member = elementAt(members, position);
    return member.isNull() ? -1 : member.asInt();
}

int PlayerManager::getLeaderListID(int team) const {
    const int uniqueID = getLeaderUniqueID(team);
    return uniqueID < 0 ? -1 : getAnimalListIDByUniqueID(uniqueID);
}

int PlayerManager::getLeaderAnimalID(int team) const {
    const int listID = getLeaderListID(team);
    return listID < 0 ? -1 : getAnimalIDByListID(listID);
}

int PlayerManager::getCurrentGroupMemberCountByGroup(int team) const {
    int count = 0;
    for (const Variant& member : getGroupList(team)) {
        if (member.asInt() >= 0) ++count;
    }
    return count;
}

bool PlayerManager::isAnimalInUseByListID(int listID, int team) const {
    if (!ANIMAL_AT(listID)) return false;
    const int uniqueID = getAnimalUniqueIDByListID(listID);
    for (const Variant& member : getGroupList(team)) {
        if (member.asInt() == uniqueID) return true;
    }
    return false;
}

bool PlayerManager::isAnimalInUseByListID(int listID) const {
    if (!ANIMAL_AT(listID)) return false;
    for (int team = 0; team < static_cast<int>(_teamList.size()); ++team) {
        if (isAnimalInUseByListID(listID, team)) return true;
    }
    return false;
}

int PlayerManager::getAnimalPositionIDByListID(int listID) const {
    return ANIMAL_AT(listID) ? getAnimalPositionIDByAnimalID(getAnimalIDByListID(listID)) : 0;
}

int PlayerManager::getPlayerMaxGroupAnimalCountByLevel(int playerLevel) const {
    return elementAt(*playerExpTable(), playerLevel).at("TeamCaps").asInt();
}

bool PlayerManager::teamSortKeys(int entry, TeamSortKeys* keys) const {
    if (entry == kAssistFriendSlot) {
        const VariantList desc = lookup(teamRecords().getAdvFriendDesc(), "petdesc").asList();
        auto at = [&desc](std::size_t index) { return elementAt(desc, static_cast<int>(index)).asInt(); };
        const int animalID = at(0);
        const int level = getAnimalLevelByAnimalID(animalID, at(1));
        const int star = at(3);
        const int rare = at(2);
        keys->position = getAnimalPositionIDByAnimalID(animalID);
        keys->life =
            getAnimalHPByAnimalID(animalID, level, star, rare, at(4), at(5), at(6), at(12), at(13), at(14), at(15));
        keys->armour =
            getAnimalDefendByAnimalID(animalID, level, star, rare, at(4), at(5), at(6), at(12), at(13), at(14), at(15));
        keys->last = animalID;
        return true;
    }
    if (entry < 0) return false;
    const int listID = getAnimalListIDByUniqueID(entry);
    if (listID < 0) return false;  // sold or fused: an empty position
    keys->position = getAnimalPositionIDByListID(listID);
    keys->life = getAnimalHPByListID(listID);
    keys->armour = getAnimalDefendByListID(listID);
    keys->last = listID;
    return true;
}

void PlayerManager::bubbleSortGroup(VariantList& list) const {
    const std::size_t count = list.size();
    for (std::size_t pass = 1; pass < count; ++pass) {
        bool swapped = false;
        for (std::size_t j = count - 1; j >= pass; --j) {
            TeamSortKeys earlier, later;
            const bool laterFilled = teamSortKeys(list[j].asInt(), &later);
            if (!laterFilled) continue;
            const bool earlierFilled = teamSortKeys(list[j - 1].asInt(), &earlier);
            const bool swap =
                !earlierFilled || std::tie(later.position, later.life, later.armour, later.last) <
                                      std::tie(earlier.position, earlier.life, earlier.armour, earlier.last);
            if (swap) {
                std::swap(list[j - 1], list[j]);
                swapped = true;
            }
        }
        if (!swapped) break;
    }
}

bool PlayerManager::removeIllegalMemederInRiftGroup() {
    VariantList* members = mutableTeam(kRiftTeam, __func__, __LINE__);
    if (!members) return false;
    TeamModeRecords& records = teamRecords();
    const std::size_t length = members->size();
    VariantList kept;
    for (const Variant& member : *members) {
        const int uniqueID = member.asInt();
        if (uniqueID >= 0) {
            const int listID = getAnimalListIDByUniqueID(uniqueID);
            // An animal sold or fused since the team was saved cannot fight either.
            if (listID < 0 || records.getPlayerAnimalHpByUniqueID(uniqueID) == 0 ||
                getAnimalLevelByListID(listID) < records.getMinRiftLevel()) {
                continue;
            }
        }
        kept.push_back(member);
    }
    const bool removed = kept.size() != length;
    kept.resize(length, Variant(-1));
    *members = std::move(kept);
    return removed;
}

bool PlayerManager::canAutoBattle() const {
    DataManager* data = DataManager::getInstance();
    if (data->getConstantParam("AUTO_BATTLE_DEFAULT_ENABLE").asBool()) return true;
    return getPlayerLevel() >= data->getConstantParam("AUTO_BATTLE_UNLOCK_PLAYER_LEVEL").asInt();
}

void PlayerManager::refreshTables() const {
    // A reload of the data bundle frees the tables these references point into.
    if (_tablesGeneration != DataManager::getInstance()->getCacheGeneration())
        const_cast<PlayerManager*>(this)->resetPlist();
}
