#pragma once
// Equipment that cuts the damage its owner takes while in the air by
// "DamageRateToReduce" (the fighter sums these with the damage-type ones).
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentDecreaseFloatDamage : public Equipment {
public:
    static EquipmentDecreaseFloatDamage* create();

    void setupWithProp(engine::VariantMap row) override;
    virtual float getDamageRateToReduce() const { return _damageRateToReduce; }
    virtual void setDamageRateToReduce(float rate) { _damageRateToReduce = rate; }

protected:
    float _damageRateToReduce = 0.0f;
};
