#pragma once
// Equipment that cuts the damage its owner takes from hits of one
// DamageType ("TargetDamageType") by "DamageRateToReduce".
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentSpecificDamageType : public Equipment {
public:
    static EquipmentSpecificDamageType* create();

    void setupWithProp(engine::VariantMap row) override;
    virtual float getDamageRateToReduce() const { return _damageRateToReduce; }
    virtual void setDamageRateToReduce(float rate) { _damageRateToReduce = rate; }

    bool isDamageTypeMatch(int damageType) const { return damageType == _targetDamageType; }
    void setTargetDamageType(int damageType) { _targetDamageType = damageType; }

protected:
    int _targetDamageType = 0;
    float _damageRateToReduce = 0.0f;
};
