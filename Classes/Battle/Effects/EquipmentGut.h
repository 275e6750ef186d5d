#pragma once
// Equipment that keeps its wearer alive at 1 life through the first lethal
// hit. Least form: the protection the hit chain starts and reads; its end at
// the item state and the re-arming come with the equipment effects.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentGut : public Equipment {
public:
    static EquipmentGut* create();

    virtual bool getIsGutEffect() const { return _isGutEffect; }
    virtual void setIsGutEffect(bool on) { _isGutEffect = on; }

    // Only the first call has an effect.
    void startGut();

protected:
    bool _used = false;
    bool _isGutEffect = false;
};
