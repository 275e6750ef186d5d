#pragma once
// A mage skill that adds the entries of "BulletArrayExtra" (the first
// "ExtraBulletCount" of them, never more than the list holds): at its frame
// each entry spawns one bullet above every enemy in the air, at that
// enemy's x and the height 113 (146 on the tablet platform), and none
// without one. The end is reported to the owner (bulletExplodeEnd) in the
// tick that spawns the last entry, after spawning it, and in every start
// tick after.
//
// Ownership: as RunningSkill. Main thread only.

#include "Battle/Effects/MageSkill.h"

class MageSkillExtra : public MageSkill {
public:
    static constexpr float kExtraHeight = 113.0f;
    static constexpr float kTabletExtraHeight = 146.0f;

    static MageSkillExtra* create();

    void setupWithProp(engine::VariantMap row, Brain* owner) override;
    void tick(float dt) override;

    int getExtraCount() const { return _extraCount; }

protected:
    int _extraCount = 0;
};
