#pragma once
// A battle skill whose zones and bullets start above the target rather than
// at the mage: at its mage's target x (BrainMage::getTargetPosX, truncated)
// and the height 103 + "BulletPosY" (136 on the tablet platform),
// truncated. With "NeedChangeTargetPos" the target x is read again at every
// shot. An owner that is no mage keeps the x of its own body point.
//
// Ownership: as RunningSkill. Main thread only.

#include "Battle/Effects/BattleSkill.h"

class MageSkill : public BattleSkill {
public:
    static constexpr float kShotBaseHeight = 103.0f;
    static constexpr float kTabletShotBaseHeight = 136.0f;

    static MageSkill* create();

    void setupWithProp(engine::VariantMap row, Brain* owner) override;
    engine::Vec2 generateOriginPoint() override;

    int getTargetX() const { return _targetX; }
    int getShotY() const { return _shotY; }
    bool getNeedChangeTargetPos() const { return _needChangeTargetPos; }

protected:
    // The mage's target x, truncated; the owner's body point x for another
    // owner.
    int readTargetX();

    int _targetX = 0;
    int _shotY = 0;
    bool _needChangeTargetPos = false;
};
