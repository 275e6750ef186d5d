/*
 * Manages owned equipment and materials. Pieces and material entries are addressed by list id, a
 * position that shifts when an earlier entry goes. An animal refers to a piece by unique id,
 * stored under a key made from the piece's equipment type, so removing, unequipping and in-use
 * checks depend on slot and type being the same number. Set functions compare equipment ids with
 * the set table to find shared sets and their effects. Materials are held as one counted entry per
 * material id, and the fuse check compares those counts with the amounts the equipment table asks
 * for.
 */
#include <algorithm>

#include "Core/DataManager.h"
#include "PlayerManager/AnimalEntry.h"
#include "PlayerManager/EquipmentEntry.h"
#include "PlayerManager/MaterialEntry.h"
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/PlayerManagerHelpers.h"

using namespace playerstate;

// =========================================================================
// Equipment
// =========================================================================

const VariantMap* PlayerManager::equipmentAt(int listID, const char* caller, int line) const {
    // The pointer leads into _equipmentList, so use it before pieces are added or removed. A bad
    // list id is logged with the caller's name and line and gives nullptr.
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

// make takes the unique id first, the reverse of this function's own parameters.
int PlayerManager::addEquipmentByEquipID(int equipmentID, int uniqueID) {
    return insertByUniqueID(_equipmentList, EquipmentEntry::make(uniqueID, equipmentID), uniqueID);
}

// Takes the pieces off the animals before erasing them. Animals store unique ids, which would
// otherwise point to nothing, and the list ids in valid match the list only until the first erase.
void PlayerManager::removeEquip(const VariantList& listIDs) {
    const std::vector<int> valid = validListIDs(listIDs, _equipmentList.size(), __func__);
    for (int listID : valid) {
        const VariantMap& piece = _equipmentList[static_cast<std::size_t>(listID)].asMap();
        const int uniqueID = intOf(piece, EquipmentEntry::kUniqueID);
        // The equipment type picks the one slot key to search, so a piece sitting in a slot of
        // another number would not be found.
        const std::string key =
            AnimalEntry::equipKey(getEquipmentTypeByEquipID(intOf(piece, EquipmentEntry::kEquipmentID)));
        for (Variant& animal : _animalList) {
            VariantMap& entry = animal.asMutableMap();
            if (entry.count(key) && intOf(entry, key) == uniqueID) entry[key] = -1;
        }
    }
    eraseListIDs(_equipmentList, valid);
}

// A negative id returns quietly, so that an empty slot's -1 can be passed on without an assert in
// the log.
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

// The result holds list ids, not equipment ids, in list order; it needs rebuilding after a
// removal.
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

// Goes from slot to unique id to current position. -1 covers a bad animal, a bad slot, an empty
// slot and a unique id no longer in the equipment list.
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

// Puts a piece on an animal by unique id; -1 instead empties the slot. The slot has to equal the
// piece's equipment type, because unequipping, removal and the in-use check search under that
// type's key.
void PlayerManager::equipItem(int uniqueID, int animalListID, int slot) {
    // Checked first so that a bad animal changes nobody.
    if (!MUTABLE_ANIMAL_AT(animalListID)) return;
    // Has to happen before the slot is written: the search runs over the whole animal list, the
    // new owner included, and could otherwise clear the entry just set.
    if (uniqueID >= 0) unequipItemFromOtherAnimal(uniqueID);
    if (slot < 0 || slot >= AnimalEntry::kEquipSlots) return;
    (*MUTABLE_ANIMAL_AT(animalListID))[AnimalEntry::equipKey(slot)] = uniqueID;
}

// Clears the first match and stops, which relies on a piece sitting on one animal at a time. A
// unique id not in the equipment list changes nothing.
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

// The count follows the rare bands that also pick the name letter: 0 at rare 0, 1 from 1, 2 from 3
// and 3 from 6. Rare 5 therefore gives 2, and a value outside 0 to 9 gives 0.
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

bool listHolds(const VariantList& ids, int equipmentID) {
    return std::find(ids.begin(), ids.end(), Variant(equipmentID)) != ids.end();
}

bool setHolds(const Variant& setRow, int equipmentID) {
    return listHolds(setRow.at("SetEquipmentID").asList(), equipmentID);
}

// A null effect becomes -1, the same mark computeEquipSetID uses for no effect.
int setEffectAt(const Variant& setRow, int index) {
    const Variant& effect = setRow.at("SetEffectID").at(static_cast<std::size_t>(index));
    return effect.isNull() ? -1 : effect.asInt();
}
}  // namespace

// The set id is the row index in the set table. A piece listed in several sets gets the first one,
// and a piece in none gets -1.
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

// Returns a bit mask, not a count: bit i is set when equip i belongs to the set. If the first and
// third pieces are members, the result is 1 | 4 = 5; if all three are, 7. Negative ids mean empty
// slots and leave their bit clear.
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

// Judges all three equips against the set of the piece in the given slot. The desc values are used
// as equipment ids here, whereas an owned animal's entry stores unique ids. A piece without a set
// yields set id -1 and so a mask of 0.
int PlayerManager::getEquipmentSetNumberByAnimalDesc(const VariantList& desc, int slot) const {
    // The third equip value is the last one read, so the list has to reach past it; a shorter one
    // is logged and gives 0.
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

// Returns effect ids rather than set ids. The first set in table order with at least two matches
// decides: for a set with effects 7 and 8, two pieces give {7, -1} and three give {7, 8}. Matches
// are counted per input entry, so an id passed twice counts twice. No such set gives {-1, -1}.
VariantList PlayerManager::computeEquipSetID(const VariantList& equipmentIDs) const {
    for (const Variant& set : setEquipTable()) {
        const VariantList& ids = set.at("SetEquipmentID").asList();
        int count = 0;
        for (const Variant& id : equipmentIDs) {
            if (listHolds(ids, id.asInt())) ++count;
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

// Defines one float getter per line of the list below, so a new attribute needs only its function
// name and its key in EquipAttribute. The member function still has to be declared in the class.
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

// Same pattern for set effects. The argument is a row of the set effect table, so it is a
// different id from the one getEquipmentSetID returns.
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
        // As the fuse book's rows judge: a row without both its piece and its
        // count is never ready.
        if (!row.has("EquipMaterialID") || !row.has("EquipMaterialNum")) continue;
        if (getCountOfMaterialByMaterialID(row.at("EquipMaterialID").asInt()) >= row.at("EquipMaterialNum").asInt())
            return true;
    }
    return false;
}

// Maps a piece back to the equipment id, which is the row index; if several rows use the same
// piece, the first wins.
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

// Returns the new total, not a list id. Adding 3 to a stock of 4 updates the entry and returns 7;
// a material not held yet gets a new entry at the end. Merging here keeps one entry per material
// id, which the lookups by material id count on.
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

// Each sale names a list id and a count. Emptied entries are only marked during the loop, because
// erasing one at once would shift the positions that later sales refer to. Of 5 held, selling 2
// leaves 3, and selling 5 or more marks the entry for removal.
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

// Takes at most what is held: asking for 8 of 5 drops the entry. Erasing shifts later list ids, so
// look them up again afterwards. A material that is not held is ignored.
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

// A material without an entry counts as 0, so cost checks need no separate test for ownership.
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

// Gives one list id per stack, for heart or for other materials only. A count of 25 with a stack
// size of 10 makes 25 / 10 = 2 full stacks plus 1 for the remainder, so the same list id appears
// three times; a count of 0 or less gives none.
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
// Goes by way of the material id to the table row, as do the three getters below.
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
// The type id is taken from the OrderID column.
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

// Float getters as for equipment, reading MaterialAttribute of the material's row.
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
