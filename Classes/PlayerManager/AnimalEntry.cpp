#include "PlayerManager/AnimalEntry.h"

#include "engine/base/Log.h"

std::string AnimalEntry::equipKey(int slot) { return engine::formatText("AnimalEquip_%d", slot); }
std::string AnimalEntry::skillKey(int slot) { return engine::formatText("AnimalSkill_%d", slot); }
std::string AnimalEntry::slotKey(int slot) { return engine::formatText("AnimalSlot_%d", slot); }

engine::VariantMap AnimalEntry::make(int animalID, int uniqueID, int exp, int rare, int star, int equip0, int equip1,
                                     int equip2, int slot0, int slot1, int slot2, int slot3, int skill0, int skill1,
                                     int skill2, int skill3, int rageSkill) {
    engine::VariantMap entry;
    entry[kAnimalID] = animalID;
    entry[kAnimalExp] = exp;
    entry[kAnimalRare] = rare;
    entry[kAnimalStar] = star;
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
    if (desc.size() < static_cast<std::size_t>(kDescLength)) return false;
    auto v = [&desc](int index) { return desc[static_cast<std::size_t>(index)].asInt(); };
    *out = make(v(DESC_ANIMAL_ID), v(DESC_UNIQUE_ID), v(DESC_EXP), v(DESC_RARE), v(DESC_STAR), v(DESC_EQUIP_0),
                v(DESC_EQUIP_0 + 1), v(DESC_EQUIP_0 + 2), v(DESC_SLOT_0), v(DESC_SLOT_0 + 1), v(DESC_SLOT_0 + 2),
                v(DESC_SLOT_0 + 3), v(DESC_SKILL_0), v(DESC_SKILL_0 + 1), v(DESC_SKILL_0 + 2), v(DESC_SKILL_0 + 3),
                v(DESC_RAGE_SKILL));
    return true;
}
