#pragma once
// What the team order and the rift clean-up of PlayerManager read from the
// mode records: the adventure record's assisting friend and the rift
// record's remaining life and level floor. The records (or one adapter over
// them) implement it and register with PlayerManager::setTeamModeRecords;
// until then PlayerManager answers as fresh records do: no assisting friend,
// every animal at full life (100), the rift's level floor 19.

#include "engine/base/Variant.h"

class TeamModeRecords {
public:
    static constexpr int kFullRiftLife = 100;
    static constexpr int kMinRiftLevel = 19;

    virtual ~TeamModeRecords() = default;

    // The assisting friend's entry (AdventureManager::getAdvFriendDesc);
    // its "petdesc" is the lent animal's desc. Empty when none is chosen.
    virtual engine::VariantMap getAdvFriendDesc() = 0;
    // Life the animal still has in the running rift; 0 means it has fallen
    // (RiftManager::getPlayerAnimalHpByUniqueID).
    virtual int getPlayerAnimalHpByUniqueID(int uniqueID) = 0;
    // The lowest animal level the rift admits (RiftManager::getMinRiftLevel).
    virtual int getMinRiftLevel() = 0;
};
