#pragma once
// Told when the stamina query's reply has been stored in the player state.
// At most one delegate is registered with PlayerManager at a time (a raw
// pointer, not owned); its holder sets and clears it.

class EnergyChangeDelegate {
public:
    virtual ~EnergyChangeDelegate() = default;
    virtual void energyChanged() = 0;
};
