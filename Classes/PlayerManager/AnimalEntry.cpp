/*
 * Builds the map form of one owned animal and the numbered keys it uses. fromDesc checks the
 * list's length and reorders its values into the arguments of make, which writes the fixed keys
 * and one key per equip, skill and material slot. The key functions serve the usual numbers from
 * strings formatted once and format others on demand.
 */
#include "PlayerManager/AnimalEntry.h"

#include <array>

#include "engine/base/Log.h"

namespace {

// The attribute sums ask for these keys many times per animal shown; the
// usual slot numbers are kept written out.
constexpr int kWrittenSlots = 8;

std::string slotName(const char* format, const std::string* written, int slot) {
    // written must hold at least kWrittenSlots strings, as the check uses that count. Slot 2 is
    // copied from the array; 8 or -1 is formatted on the spot.
    if (slot >= 0 && slot < kWrittenSlots) return written[slot];
    return engine::formatText(format, slot);
}

template <std::size_t N>
std::array<std::string, N> writeSlots(const char* format) {
    std::array<std::string, N> names;
    for (std::size_t i = 0; i < N; ++i) names[i] = engine::formatText(format, static_cast<int>(i));
    return names;
}

}  // namespace

std::string AnimalEntry::equipKey(int slot) {
    // Filled on the first call and then kept. Both lines need the same format, or slots below 8
    // would be named differently from the rest.
    static const auto kNames = writeSlots<kWrittenSlots>("AnimalEquip_%d");
    return slotName("AnimalEquip_%d", kNames.data(), slot);
}
std::string AnimalEntry::skillKey(int slot) {
    static const auto kNames = writeSlots<kWrittenSlots>("AnimalSkill_%d");
    return slotName("AnimalSkill_%d", kNames.data(), slot);
}
std::string AnimalEntry::slotKey(int slot) {
    static const auto kNames = writeSlots<kWrittenSlots>("AnimalSlot_%d");
    return slotName("AnimalSlot_%d", kNames.data(), slot);
}

engine::VariantMap AnimalEntry::make(int animalID, int uniqueID, int exp, int rare, int star, int equip0, int equip1,
                                     int equip2, int slot0, int slot1, int slot2, int slot3, int skill0, int skill1,
                                     int skill2, int skill3, int rageSkill) {
    engine::VariantMap entry;
    entry[kAnimalID] = animalID;
    entry[kAnimalExp] = exp;
    entry[kAnimalRare] = rare;
    entry[kAnimalStar] = star;
    // The position becomes the number in the key, so equip1 must stand second to land under
    // "AnimalEquip_1".
    const int equips[kEquipSlots] = {equip0, equip1, equip2};
    for (int i = 0; i < kEquipSlots; ++i) entry[equipKey(i)] = equips[i];
    const int skills[kSkillSlots] = {skill0, skill1, skill2, skill3};
    for (int i = 0; i < kSkillSlots; ++i) entry[skillKey(i)] = skills[i];
    entry[kAnimalRageSkill] = rageSkill;
    const int slots[kMaterialSlots] = {slot0, slot1, slot2, slot3};
    for (int i = 0; i < kMaterialSlots; ++i) entry[slotKey(i)] = slots[i];
    entry[kUniqueID] = uniqueID;
    return entry;
}

bool AnimalEntry::fromDesc(const engine::VariantList& desc, engine::VariantMap* out) {
    // A longer list passes; values after index 16 are not read.
    if (desc.size() < static_cast<std::size_t>(kDescLength)) return false;
    // The desc order differs from make's: the unique id is last in the list but second in the
    // call, and the slots at 12 to 15 are passed before the skills at 7 to 10.
    auto v = [&desc](int index) { return desc[static_cast<std::size_t>(index)].asInt(); };
    *out = make(v(DESC_ANIMAL_ID), v(DESC_UNIQUE_ID), v(DESC_EXP), v(DESC_RARE), v(DESC_STAR), v(DESC_EQUIP_0),
                v(DESC_EQUIP_0 + 1), v(DESC_EQUIP_0 + 2), v(DESC_SLOT_0), v(DESC_SLOT_0 + 1), v(DESC_SLOT_0 + 2),
                v(DESC_SLOT_0 + 3), v(DESC_SKILL_0), v(DESC_SKILL_0 + 1), v(DESC_SKILL_0 + 2), v(DESC_SKILL_0 + 3),
                v(DESC_RAGE_SKILL));
    return true;
}
