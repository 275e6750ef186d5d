/*
 * Stores the player's owned animals and reads the table describing each kind. An owned animal is
 * addressed by list id, its position in _animalList, so removing an entry shifts the ids behind
 * it, while the unique id travels with the entry. Getters by list id fetch the entry through a
 * bounds check, and those for name, type and skill text pass its animal id on to the per-kind
 * getters, where it is a row index. _reformableList caches which animals can be improved, so
 * refreshReformableAnimalArray has to run after animals or materials change.
 */
#include <algorithm>

#include "Core/DataManager.h"
#include "PlayerManager/AnimalEntry.h"
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/PlayerManagerHelpers.h"
#include "PlayerManager/TableFileName.h"

using namespace playerstate;

// =========================================================================
// Owned animals
// =========================================================================

const VariantMap* PlayerManager::animalAt(int listID, const char* caller, int line) const {
    // The returned pointer leads into _animalList itself, so use it before entries are added or
    // removed. A list id out of range is logged under the caller's name and line, which tells more
    // than this function's own position would, and comes back as nullptr.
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

// Erases positions from highest to lowest, because each erase moves the entries behind it down by
// one. With {1, 3, 3} it erases 3, then 1; going upwards, the erase of 1 would leave the old entry
// 3 at position 2. Ids have to be in range already, as nothing is checked here.
void PlayerManager::eraseListIDs(VariantList& list, std::vector<int> listIDs) {
    std::sort(listIDs.begin(), listIDs.end(), std::greater<int>());
    // Duplicates go because a second erase of the same position would hit the next entry. unique
    // drops only adjacent equals, so the sort has to come first.
    listIDs.erase(std::unique(listIDs.begin(), listIDs.end()), listIDs.end());
    for (int listID : listIDs) list.erase(list.begin() + listID);
}

int PlayerManager::addAnimalByAnimalDesc(const VariantList& desc) {
    VariantMap entry;
    if (!AnimalEntry::fromDesc(desc, &entry)) {
        ENGINE_WARN("addAnimalByAnimalDesc: skipped a desc of %zu values", desc.size());
        return -1;
    }
    // Read before the call below, since the entry is moved away there.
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

// An animal counts as improvable when either its rare step or its star step can move forward. The
// rare step needs just one unfinished slot with one matching material in stock: a slot at 2 of 5
// with 1 piece held is enough. The star step needs the whole cost: with a Number of 10, 9 pieces
// held are not enough.
bool PlayerManager::isAnimalReformAvaliableInternalByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal) return false;
    const int animalID = intOf(*animal, AnimalEntry::kAnimalID);
    const int rare = intOf(*animal, AnimalEntry::kAnimalRare);
    const int star = intOf(*animal, AnimalEntry::kAnimalStar);
    const VariantMap& row = animalRow(animalID);
    // Rare 9 is the last step, so there is no unlock row to read; star 4 plays the same part
    // below.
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

// Stores list ids in ascending order. The answers hold for the animals and material counts of this
// moment; later changes to either leave the stored list as it is.
void PlayerManager::refreshReformableAnimalArray() {
    _reformableList.clear();
    for (int i = 0; i < getAnimalCount(); ++i) {
        if (isAnimalReformAvaliableInternalByListID(i)) _reformableList.push_back(i);
    }
}

bool PlayerManager::isAnimalReformAvaliableByListID(int listID) const {
    return std::find(_reformableList.begin(), _reformableList.end(), Variant(listID)) != _reformableList.end();
}

// Level gates by rare: 0 opens at level 0, 1 to 3 at 19, and the rest at 49. A rare 2 animal is
// thus locked at level 18 and open at 19.
bool PlayerManager::isAnimalRareUnlockByListID(int listID, int level) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal) return false;
    const int rare = intOf(*animal, AnimalEntry::kAnimalRare);
    if (rare == 0) return level >= 0;
    if (rare >= 1 && rare <= 3) return level >= 19;
    return level >= 49;
}

// Tells which gate blocks the animal: 0, 1 or 2 for the level gates 0, 19 and 49. 0 is also the
// answer when nothing blocks or the animal does not exist, so use isAnimalRareUnlockByListID to
// learn whether an existing animal is locked.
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
// A negative id returns before the logged check, so the -1 of a failed search can be passed in
// without an error in the log.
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
// A bad slot is dropped silently before the animal is looked up, so no stray key is added to the
// entry.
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
// The amount comes first and the list id second, the reverse of the setters above. A negative
// amount lowers the value.
void PlayerManager::addAnimalExp(int amount, int listID) {
    if (VariantMap* animal = MUTABLE_ANIMAL_AT(listID))
        (*animal)[AnimalEntry::kAnimalExp] = intOf(*animal, AnimalEntry::kAnimalExp) + amount;
}

// Linear search that turns the lasting unique id into the current position; repeat it after a
// removal, as positions shift.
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

// Builds the rare-specific name by adding a letter for the rare band: a row named Wolf gives WolfA
// at rare 0, WolfC at rare 4 and WolfD at 9. A rare outside 0 to 9 adds nothing and leaves the
// plain name.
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

// Each rare band has its own plist, so Wolf at rare 4 is looked up in WolfC.plist. An empty name
// from the check means there is no file to read, and the type is then 0.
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
// Each star's row is itself a list whose entry 0 is the cost, hence the two nested lookups. At
// star 4 there is no further step and the map is empty.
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

// Builds a fresh animal in the order of addAnimalByAnimalID's parameters, leaving out the unique
// id: exp and rare start at 0, star comes from the table, -1 marks three empty equip slots, and
// the nine zeros cover four material slots, four skills and the rage skill.
VariantList PlayerManager::constructAnimalDescByAnimalID(int animalID) const {
    return VariantList{animalID, 0, 0, intOf(animalRow(animalID), "InitStar"), -1, -1, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}
