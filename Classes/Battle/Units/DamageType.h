#pragma once
// The kind of a hit ("DamageType" of its row). Melee beats guards, ranged
// beats skirmishers, magic beats assaults; poison is the hit of a poison
// buff (no armour, no type advantage, counted as a poison kill).

enum DamageType : int {
    DAMAGE_TYPE_MELEE = 0,
    DAMAGE_TYPE_RANGED = 1,
    DAMAGE_TYPE_MAGIC = 2,
    DAMAGE_TYPE_POISON = 5,
};
