#pragma once
// The target's answer to the attacker of a hit, copied by value.

struct CombatResultInfo {
    int kind = 0;
    bool killed = false;
    // The life damage reported.
    float damage = 0.0f;
    bool critical = false;
    // The hit fell into the target's perfect window or on a frozen target.
    bool perfect = false;
    bool CanDropHealthFlag = false;
    int reserved = -1;
    // BrainID of the target.
    int hitBrainId = -1;
};
