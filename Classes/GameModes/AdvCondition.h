#pragma once

// A special rule of one material or event stage ("AdvConditionID" of its row).
// The adventure record only stores it; the battle applies it while the
// adventure runs.
enum AdvCondition : int {
    ADV_CONDITION_NONE = -1,
    // The air damage default of the group value is 3.0 instead of 1.5.
    ADV_CONDITION_AIR_DAMAGE = 0,
    // Each mirror turn start heals every mirror unit by 0.1 x Life x LifeRate.
    ADV_CONDITION_MIRROR_RECOVER = 1,
    // The mirror side starts with 60 action points.
    ADV_CONDITION_MIRROR_START_AP = 2,
    // Mirror units take 0.2 x damage while the normal combo is at most 100.
    ADV_CONDITION_MIRROR_GUARD = 3,
    // Only hits of damage type 0 (1, 2) deal full damage, the others 0.2 x.
    ADV_CONDITION_ONLY_DAMAGE_TYPE_0 = 4,
    ADV_CONDITION_ONLY_DAMAGE_TYPE_1 = 5,
    ADV_CONDITION_ONLY_DAMAGE_TYPE_2 = 6,
};
