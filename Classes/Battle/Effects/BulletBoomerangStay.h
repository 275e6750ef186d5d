#pragma once
// A boomerang that shows its own animation ("StayAnimName", looping) and
// drops its own move zone ("StayDamageZoneID") while it stays; out and back
// it shows its move animation and drops move zone 0.
//
// Ownership: as Bullet; holds the stay animation. Main thread only.

#include "Battle/Effects/BulletBoomerang.h"

class BulletBoomerangStay : public BulletBoomerang {
public:
    static BulletBoomerangStay* create();

    void setupWithProp(const engine::VariantMap& desc, int host, int attackerId, int leaderFlags,
                       bool isMirror) override;
    int getMoveDamageZoneID() override;
    void startStay() override;
    void startBack() override;

    engine::Action* getStayAction() const { return _stayAction.get(); }

protected:
    engine::RefPtr<engine::Action> _stayAction;
    int _stayDamageZoneID = 0;
};
