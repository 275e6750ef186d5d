#pragma once
// An arched skill that adds groups of bullet entries ("BulletArrayArray"):
// of group d the first count entries are used, count being the skill number
// of entry d of "BulletCountArray" at the owner's level (never more than
// the group holds; a group without a count uses none, logged at set-up).
// Each used entry is spawned at its frame as a "BulletArray" entry.
//
// Ownership: as RunningSkill. Main thread only.

#include <vector>

#include "Battle/Effects/ShootArchSkill.h"

class ShootArchSkillMulti : public ShootArchSkill {
public:
    static ShootArchSkillMulti* create();

    void setupWithProp(engine::VariantMap row, Brain* owner) override;
    void tick(float dt) override;

    const std::vector<int>& getGroupCounts() const { return _groupCounts; }

protected:
    std::vector<int> _groupCounts;
};
