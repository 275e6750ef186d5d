#pragma once
// The leader buff that makes its holder drop bombs instead of health balls.
// Least form: the class its holder looks for.
//
// Ownership: as LeaderAttributeBuff. Main thread only.

#include "Battle/Effects/LeaderAttributeBuff.h"

class LeaderAttributeBuffBomb : public LeaderAttributeBuff {
public:
    static LeaderAttributeBuffBomb* create();
};
