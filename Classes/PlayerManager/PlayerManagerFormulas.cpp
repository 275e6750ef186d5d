/*
 * Turns an animal's experience, rarity, star, equipment and material slots into its level, battle
 * values, sell price and skill texts. Methods ending in ByListID start from an owned animal's
 * entry, which ownedAnimalValues unpacks into plain numbers. The ByAnimalID methods take those
 * numbers directly, so both routes meet in the same formulas, chiefly computeBaseAttribute and
 * computeRecover. Base values come from table rows chosen by rarity and star, with level bands
 * applied through the shared _bandSteps cache. Finished sets of four values are kept in
 * _attributeValues, keyed by their inputs. Truncation to int is part of the formulas, so
 * reordering steps can change results.
 */
#include "Core/DataManager.h"
#include "Core/LocalizationManager.h"
#include "PlayerManager/AnimalEntry.h"
#include "PlayerManager/AttributeBand.h"
#include "PlayerManager/AttributeBandCache.h"
#include "PlayerManager/PlayerManager.h"
#include "PlayerManager/PlayerManagerHelpers.h"

using namespace playerstate;

// =========================================================================
// Animal levels and attribute formulas
// =========================================================================

int PlayerManager::getAnimalLevelByAnimalID(int, int exp) const {
    // The ID is ignored because one experience table serves every animal. The level is a row
    // index: with thresholds 0, 100 and 250, 120 experience gives level 1, and 250 gives level 2.
    return thresholdLevel(*animalExpTable(), nullptr, exp);
}

int PlayerManager::getAnimalNextExpByAnimalID(int, int exp) const {
    // Distance to the first threshold above exp: with rows 0, 100 and 250, 120 experience leaves
    // 130. Once no threshold is higher the answer is 0, so 0 means the top level has been reached.
    return toNextLevel(*animalExpTable(), nullptr, exp);
}

// An unknown list ID yields 0, which is also the level of an animal below the second threshold, so
// the result alone cannot tell the two apart.
int PlayerManager::getAnimalLevelByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal) return 0;
    return getAnimalLevelByAnimalID(intOf(*animal, AnimalEntry::kAnimalID), intOf(*animal, AnimalEntry::kAnimalExp));
}

// Reads the row of the level being raised to, not the current one: a level 4 animal uses row 5. At
// the top of the table that index falls outside and elementAt supplies a null value.
int PlayerManager::getAnimalLevelUpFeatByListID(int listID) const {
    const VariantMap* animal = ANIMAL_AT(listID);
    if (!animal) return 0;
    // Passing 0 as the ID is harmless, since the level depends on experience alone.
    const int level = getAnimalLevelByAnimalID(0, intOf(*animal, AnimalEntry::kAnimalExp));
    return elementAt(*animalLevelUpTable(), level + 1).asInt();
}

// The player level is used directly as the row index, with no offset.
int PlayerManager::getPlayerMaxAnimalLevelByLevel(int playerLevel) const {
    return elementAt(*playerExpTable(), playerLevel).at("AnimalMaxLevel").asInt();
}

namespace {
// One attribute from an animal kind's rows at its rare (initial values) and
// star (level bands); 0 when no band reaches the level.
float bandValue(AttributeBandCache& cache, const Variant& initRow, const Variant& deltaRow, const std::string& key,
                int level) {
    const float init = initRow.at(key).asFloat();
    const VariantList& bands = deltaRow.at(key).asList();
    float result = 0.0f;
    return AttributeBand::evaluate(init, cache.steps(bands), level, &result) ? result : 0.0f;
}
}  // namespace

// Rarity picks the starting value and star picks the growth bands, so the two are independent. The
// parameters here run level, rare, star, while computeBaseAttribute takes level, star, rare; all
// are ints, so the compiler will not catch a swap.
float PlayerManager::getAttribute(const std::string& key, int animalID, bool isMirror, int level, int rare,
                                  int star) const {
    const Variant& kind =
        elementAt(lookup(*attributeTable(), isMirror ? "MirrorAttribute" : "NormalAttribute"), animalID);
    return bandValue(_bandSteps, elementAt(kind.at("InitValue"), rare), elementAt(kind.at("DeltaValue"), star), key,
                     level);
}

// Reads the "Value" table, which holds figures such as "LifeRecover" and "SellPrice", with the
// same rarity and star layout as getAttribute.
float PlayerManager::getValue(const std::string& key, int animalID, int level, int rare, int star) const {
    const Variant& kind = elementAt(lookup(*attributeTable(), "Value"), animalID);
    // The starting value loses its fraction before the bands are applied, unlike in getAttribute:
    // 12.7 enters the evaluation as 12.
    const float init = static_cast<float>(static_cast<int>(elementAt(kind.at("InitValue"), rare).at(key).asFloat()));
    const VariantList& bands = elementAt(kind.at("DeltaValue"), star).at(key).asList();
    float result = 0.0f;
    const bool found = AttributeBand::evaluate(init, _bandSteps.steps(bands), level, &result);
    // A level outside the bands counts as a data error here, whereas bandValue quietly gives 0.
    // The fallback below still yields 0 if execution continues past the assertion.
    ENGINE_ASSERT(found);
    return found ? result : 0.0f;
}

// Which material a slot takes depends on the animal and its rarity, so the same slot index can
// mean another material after a rarity change. Callers skip the slot on -1, the mark for a row
// without "MaterialID".
int PlayerManager::slotMaterialID(int animalID, int rare, int slot) const {
    const Variant& slotRow = elementAt(elementAt(lookup(animalRow(animalID), "RareUnlockList"), rare), slot);
    return slotRow.has("MaterialID") ? slotRow.at("MaterialID").asInt() : -1;
}

// Pairs the flat amount with the rate for one item, so the summing loop can treat the three
// attributes alike. A new attribute needs a case here and in setBonus and materialBonus, otherwise
// it falls through to an empty Bonus.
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

// The pair is for a single unit of the material; the caller multiplies both parts by the number in
// the slot.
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

// Works out the sets from the three equipment IDs. Callers needing several attributes of one
// animal can compute the sets once and use the overload below.
int PlayerManager::computeBaseAttribute(AttributeKind kind, int animalID, int level, int star, int rare,
                                        const int equip[3], const int slots[4]) const {
    return computeBaseAttribute(kind, animalID, level, star, rare, equip,
                                computeEquipSetIDByEquipID_0(equip[0], equip[1], equip[2]), slots);
}

// Adds flat bonuses to v and rates to r, then multiplies. From v 100 and r 1.0, an item giving
// 10.6 and 0.1 makes 110 and 1.1; three units of a material giving 2.5 and 0.05 make 117 (from
// 117.5) and 1.25; the result is 146, cut from 146.25.
int PlayerManager::computeBaseAttribute(AttributeKind kind, int animalID, int level, int star, int rare,
                                        const int equip[3], const VariantList& sets, const int slots[4]) const {
    // The enumerators index kAttributeNames, so their order must stay life, armor, damage. The
    // name is also the table key, and the rate sits beside it under the same name plus "Rate".
    const std::string key = kAttributeNames[kind];
    // The value and its rate come from the same rows: find them once.
    const Variant& row = elementAt(lookup(*attributeTable(), "NormalAttribute"), animalID);
    const Variant& initRow = elementAt(row.at("InitValue"), rare);
    const Variant& deltaRow = elementAt(row.at("DeltaValue"), star);
    int v = static_cast<int>(bandValue(_bandSteps, initRow, deltaRow, key, level));
    // The table rate is the whole base multiplier; no 1 is added later. If no band covers the
    // level, r starts at 0 and only bonus rates scale the value.
    float r = bandValue(_bandSteps, initRow, deltaRow, key + "Rate", level);

    // Every step truncates after a single-precision addition.
    for (int i = 0; i < 3; ++i) {
        // A negative ID marks an empty equipment place; 0 is a real ID and must not be skipped.
        if (equip[i] < 0) continue;
        const Bonus bonus = equipmentBonus(kind, equip[i]);
        // Truncating per item means small fractions never build up: two bonuses of 0.6 on 100
        // leave 100, while adding them together first would give 101.
        v = static_cast<int>(static_cast<float>(v) + bonus.value);
        r += bonus.rate;
    }
    for (const Variant& set : sets) {
        const int setID = set.asInt();
        if (setID < 0) continue;
        const Bonus bonus = setBonus(kind, setID);
        v = static_cast<int>(static_cast<float>(v) + bonus.value);
        r += bonus.rate;
    }
    for (int k = 0; k < 4; ++k) {
        const int n = slots[k];
        // slots holds unit counts, not material IDs, so 0 means empty here, unlike the equipment
        // check above.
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
    return computeRecover(animalID, level, star, rare, equip,
                          computeEquipSetIDByEquipID_0(equip[0], equip[1], equip[2]), slots);
}

// Rounds differently from computeBaseAttribute: flat bonuses are summed as floats and truncated
// once, and rates are extra on top of 1. A base of 10 with two bonuses of 0.6 becomes 11, and a
// total rate of 0.5 then gives 16, cut from 16.5.
int PlayerManager::computeRecover(int animalID, int level, int star, int rare, const int equip[3],
                                  const VariantList& sets, const int slots[4]) const {
    const int base = static_cast<int>(getValue("LifeRecover", animalID, level, rare, star));
    float sum = 0.0f;
    float rate = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (equip[i] < 0) continue;
        sum += getEquipmentLifeRecoverByEquipID(equip[i]);
        rate += getEquipmentLifeRecoverRateByEquipID(equip[i]);
    }
    for (const Variant& set : sets) {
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
    // A total of zero or less is returned unscaled, so a positive rate cannot push a negative
    // total further down.
    if (v < 1) return v;
    return static_cast<int>((1.0f + rate) * static_cast<float>(v));
}

// Packs the loose arguments into the arrays the formula expects: equipment IDs with a negative for
// none, then the unit count of each slot. The defend, attack and recover versions below follow the
// same convention.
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
// Equipment adds to the action value here, but sets and material slots do not, which is why the
// last four parameters are unnamed.
int PlayerManager::getAnimalAPProvideByAnimalID(int animalID, int level, int star, int rare, int equip0, int equip1,
                                                int equip2, int, int, int, int) const {
    int ap = static_cast<int>(getAttribute("ApProvide", animalID, false, level, rare, star));
    for (int e : {equip0, equip1, equip2}) {
        if (e >= 0) ap += getEquipmentAPProvideByEquipID(e);
    }
    return ap;
}
// Takes rare before star, the reverse of the HP, attack, defend and recover methods above.
int PlayerManager::getAnimalGoldByAnimalID(int animalID, int level, int rare, int star) const {
    return static_cast<int>(getValue("SellPrice", animalID, level, rare, star));
}

// On failure it returns false with every output untouched, so callers must test the result before
// reading them. The caller's name and line are passed on so that animalAt receives the public
// method's position instead of this helper's.
bool PlayerManager::ownedAnimalValues(int listID, const char* caller, int line, int* animalID, int* level, int* rare,
                                      int* star, int equip[3], int slots[4]) const {
    const VariantMap* animal = animalAt(listID, caller, line);
    if (!animal) return false;
    *animalID = intOf(*animal, AnimalEntry::kAnimalID);
    *level = getAnimalLevelByAnimalID(*animalID, intOf(*animal, AnimalEntry::kAnimalExp));
    *rare = intOf(*animal, AnimalEntry::kAnimalRare);
    *star = intOf(*animal, AnimalEntry::kAnimalStar);
    // As getAnimalEquipByListID, from the entry already in hand.
    for (int i = 0; i < 3; ++i) {
        // The entry stores the unique ID of an owned item, while the formulas need its equipment
        // ID, hence the two lookups through the list index. An empty place becomes -1, which the
        // formulas skip.
        const int uniqueID = intOf(*animal, AnimalEntry::equipKey(i));
        equip[i] = uniqueID < 0 ? -1 : getEquipmentIDByListID(getEquipmentListIDByUniqueID(uniqueID));
    }
    for (int k = 0; k < 4; ++k) slots[k] = intOf(*animal, AnimalEntry::slotKey(k));
    return true;
}

// A macro lets __func__ and __LINE__ refer to each generated method. The compute expression is
// written in terms of the locals declared here, so renaming id, level, rare, star, equip or slots
// breaks the uses below. An unknown list ID gives 0.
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

bool PlayerManager::getAnimalAttributesByListID(int listID, int& hp, int& attack, int& defend, int& recover) const {
    // Cleared before the lookup, so a false return leaves zeros in the caller's variables.
    hp = attack = defend = recover = 0;
    int id, level, rare, star, equip[3], slots[4];
    if (!ownedAnimalValues(listID, __func__, __LINE__, &id, &level, &rare, &star, equip, slots)) return false;
    // The key must contain each per-animal input of the formulas; a new one has to be added here
    // or stale values would be returned. Sets are left out because they follow from the equipment
    // IDs. Level stands in for experience, so gains within a level keep the same key.
    const AnimalAttributeCache::Inputs inputs{id,       level,    star,     rare,     equip[0], equip[1],
                                              equip[2], slots[0], slots[1], slots[2], slots[3]};
    if (const AnimalAttributeCache::Values* kept = _attributeValues.find(inputs)) {
        hp = kept->hp;
        attack = kept->attack;
        defend = kept->defend;
        recover = kept->recover;
        return true;
    }
    // The four values share the animal's entry and its sets: read them once.
    const VariantList sets = computeEquipSetIDByEquipID_0(equip[0], equip[1], equip[2]);
    hp = computeBaseAttribute(ATTR_LIFE, id, level, star, rare, equip, sets, slots);
    attack = computeBaseAttribute(ATTR_DAMAGE, id, level, star, rare, equip, sets, slots);
    defend = computeBaseAttribute(ATTR_ARMOR, id, level, star, rare, equip, sets, slots);
    recover = computeRecover(id, level, star, rare, equip, sets, slots);
    _attributeValues.store(inputs, AnimalAttributeCache::Values{hp, attack, defend, recover});
    return true;
}

// Previews the animal at a level chosen by the caller, keeping its own rarity, star, equipment and
// slots; ownLevel is filled but not used. Unlike getAnimalAttributesByListID, a false return
// leaves the outputs as they were.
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
    // An animal at the maximum has no next level to compare with, so it returns false with zeros.
    // One level below the maximum is the last that gets a difference.
    if (level > kMaxAnimalLevel - 1) return false;
    // Subtracts two finished, truncated results, so the gain matches the change in the whole
    // numbers: going from 146.9 to 147.1 counts as 1, and from 146.1 to 146.9 as 0.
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
    // Indexed by rarity 0 to 9, so rarity 5 has 3 skills. The bounds check must keep pace with the
    // array length.
    static const int kSkills[] = {1, 2, 2, 3, 3, 3, 4, 4, 4, 4};
    return rare >= 0 && rare <= 9 ? kSkills[rare] : 0;
}

int PlayerManager::getAnimalColorRareByRare(int rare) {
    // Within the valid range each entry is one less than the skill count for the same rarity.
    // Outside it the result is 0, the same as for rarity 0.
    static const int kColours[] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3};
    return rare >= 0 && rare <= 9 ? kColours[rare] : 0;
}

// Integer division rounds down: at animal level 9 the four slots allow 9, 4, 4 and 1. The last
// slot stays at 0 until level 5.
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

// The table nests skill row, then number index, then level bands. Here each band carries its own
// "InitValue", whereas the animal attributes keep the starting value in a separate row. A level
// that matches no band reads as 0.
float PlayerManager::getAnimalSkillNumber(int skillRow, int numberIndex, int level) const {
    const VariantList& table = DataManager::getInstance()->getArrayByFileName(kSkillAttributeTable);
    const VariantList& bands = elementAt(elementAt(table, skillRow), numberIndex).asList();
    const Variant* band = AttributeBand::find(bands, level);
    if (band == nullptr) return 0.0f;
    return AttributeBand::apply(band->at("InitValue").asFloat(), *band, level);
}

// Fills placeholders of the form [index,format], where index picks one of the skill's numbers. F
// shows a percentage, S shows what is left of 100 percent, and D shows a whole number: 0.25 gives
// "25%" with F, and 0.75 gives "25%" with S.
std::string PlayerManager::getFinalAnimalSkillDescByAnimalID(int skillRow, const std::string& textKey, int level,
                                                             bool showGain) const {
    std::string text = LocalizationManager::getInstance()->getLocalStringByKey(textKey);
    // Searching from the start each time still ends, because a replacement holds no opening
    // bracket and so each pass removes one placeholder.
    for (std::size_t open = text.find('['); open != std::string::npos; open = text.find('[')) {
        const std::size_t close = text.find(']', open);
        if (close == std::string::npos) {
            ENGINE_WARN("skill text %s: unclosed placeholder", textKey.c_str());
            // Without leaving the loop, the same unclosed bracket would be found again forever.
            // Placeholders already replaced stay replaced, and the rest of the text is kept as
            // written.
            break;
        }
        const std::string inner = text.substr(open + 1, close - open - 1);
        const std::size_t comma = inner.find(',');
        // With no comma, the length is npos and substr takes the whole inner text, so [2] still
        // yields index 2, though with an empty format.
        const int index = engine::parseLeadingInt(inner.substr(0, comma));
        const std::string format = comma == std::string::npos ? std::string() : inner.substr(comma + 1);

        float v = getAnimalSkillNumber(skillRow, index, level);
        if (showGain) {
            v -= getAnimalSkillNumber(skillRow, index, level - 1);
            // One number that does not rise from the previous level empties the entire
            // description, even if other placeholders did rise.
            if (v <= 0.0f) return std::string();
        }
        // Stays empty for a missing or unknown format, so such a placeholder disappears from the
        // text.
        std::string replacement;
        if (format == "F" || format == "f") {
            replacement = engine::formatText("%d%%", static_cast<int>(v * 100.0f));
        } else if (format == "S" || format == "s") {
            replacement = engine::formatText("%d%%", static_cast<int>((1.0f - v) * 100.0f));
        } else if (format == "D" || format == "d") {
            replacement = engine::formatText("%d", static_cast<int>(v));
        }
        // The replaced length includes both brackets, two characters more than inner.
        text.replace(open, close - open + 1, replacement);
    }
    return text;
}
