#pragma once
// The leader-pick cell named by layout files; it behaves exactly like the
// animal cell.

#include "Core/Widgets/WareHouseItemAnimal.h"

class LeaderSelectItemAnimal : public WareHouseItemAnimal {
public:
    static LeaderSelectItemAnimal* create();
};
