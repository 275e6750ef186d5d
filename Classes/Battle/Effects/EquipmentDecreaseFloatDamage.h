#pragma once
// Equipment that takes a share off every hit its wearer takes in the air.
// Least form: the share the hit chain reads; reading it from the row comes
// with the equipment effects.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentDecreaseFloatDamage : public Equipment {
public:
    static EquipmentDecreaseFloatDamage* create();

    virtual float getDamageRateToReduce() const { return _damageRateToReduce; }
    virtual void setDamageRateToReduce(float rate) { _damageRateToReduce = rate; }

protected:
    float _damageRateToReduce = 0.0f;
};
