#pragma once
// One owned animal as the player state keeps it: a VariantMap of ints under
// fixed keys, every key always present. The same animal travels as an
// "animal desc", a list of 17 ints in the order of the Desc* indexes below.

#include "engine/base/Variant.h"

class AnimalEntry {
public:
    static constexpr const char* kAnimalID = "AnimalID";
    static constexpr const char* kAnimalExp = "AnimalExp";
    static constexpr const char* kAnimalRare = "AnimalRare";
    static constexpr const char* kAnimalStar = "AnimalStar";
    static constexpr const char* kAnimalRageSkill = "AnimalRageSkill";
    static constexpr const char* kUniqueID = "UniqueID";

    enum DescIndex {
        DESC_ANIMAL_ID = 0,
        DESC_EXP = 1,
        DESC_RARE = 2,
        DESC_STAR = 3,
        DESC_EQUIP_0 = 4,  // 4..6
        DESC_SKILL_0 = 7,  // 7..10
        DESC_RAGE_SKILL = 11,
        DESC_SLOT_0 = 12,  // 12..15
        DESC_UNIQUE_ID = 16,
    };
    static constexpr int kDescLength = 17;
    static constexpr int kEquipSlots = 3;
    static constexpr int kSkillSlots = 4;
    static constexpr int kMaterialSlots = 4;

    // "AnimalEquip_%d", "AnimalSkill_%d", "AnimalSlot_%d"; the number is
    // written as given, so a bad slot names a key no entry has.
    static std::string equipKey(int slot);
    static std::string skillKey(int slot);
    static std::string slotKey(int slot);

    // The entry of the 17 values, in the argument order of
    // PlayerManager::addAnimalByAnimalID.
    static engine::VariantMap make(int animalID, int uniqueID, int exp, int rare, int star, int equip0, int equip1,
                                   int equip2, int slot0, int slot1, int slot2, int slot3, int skill0, int skill1,
                                   int skill2, int skill3, int rageSkill);
    // False (out untouched) when the desc holds fewer than 17 values.
    static bool fromDesc(const engine::VariantList& desc, engine::VariantMap* out);
};
