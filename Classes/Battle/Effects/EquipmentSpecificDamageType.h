#pragma once
// Equipment that takes a share off every hit of one DamageType. Least form:
// the share and the type the hit chain reads; reading them from the row
// comes with the equipment effects.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentSpecificDamageType : public Equipment {
public:
    static EquipmentSpecificDamageType* create();

    virtual float getDamageRateToReduce() const { return _damageRateToReduce; }
    virtual void setDamageRateToReduce(float rate) { _damageRateToReduce = rate; }

    bool isDamageTypeMatch(int damageType) const { return damageType == _targetDamageType; }
    void setTargetDamageType(int damageType) { _targetDamageType = damageType; }

protected:
    int _targetDamageType = 0;
    float _damageRateToReduce = 0.0f;
};
