#pragma once
// Equipment that lets its owner survive one lethal blow per area: the first
// hit that would take its whole life starts the gut, and while it lasts
// (until the item state of that turn) every such hit leaves 1 life. It is
// spent until an area change re-arms it. Only the first gut of a fighter's
// list is asked.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentGut : public Equipment {
public:
    static EquipmentGut* create();

    void setupWithProp(engine::VariantMap row) override;
    // The protection ends.
    void playItemStateEndEffect() override;
    // Re-armed: unused, no protection.
    void resetEquipment() override;
    virtual bool getIsGutEffect() const { return _isGutEffect; }
    virtual void setIsGutEffect(bool on) { _isGutEffect = on; }

    // The first call only: used, and the protection starts.
    void startGut();
    bool isUsed() const { return _used; }

protected:
    bool _used = false;
    bool _isGutEffect = false;
};
