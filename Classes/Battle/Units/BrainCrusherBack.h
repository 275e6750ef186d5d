#pragma once
// The crusher of the back dash: dashes and closes its attack at its dash
// end exactly as the crusher does; it also reads its back dash ends
// ("DashBackTargetNormal" / "DashBackTargetMirror") and keeps a zone id,
// which no step of its attack changes (it never turns back).
//
// Ownership: as Brain. Main thread only.

#include "Battle/Units/BrainCrusher.h"

class BrainCrusherBack : public BrainCrusher {
public:
    static BrainCrusherBack* create();

    void setupWithProp(const engine::VariantMap& row) override;
    bool tick(float dt) override;
    void startAttackState() override;

    int getCrushDamageZoneID();
    void stopAttack();

protected:
    int _zoneID = 0;
    float _backEndXNormal = 0.0f;
    float _backEndXMirror = 0.0f;
};
