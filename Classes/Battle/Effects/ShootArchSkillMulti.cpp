/*
 * Fires extra bullet groups on top of the inherited arched skill. Set-up fixes how many entries of
 * each group are used, and tick spawns those whose frame matches, taking angle, speed and offset
 * from the same overridable methods for each one. The counts in _groupCounts share their index
 * with the groups in the row.
 */
#include "Battle/Effects/ShootArchSkillMulti.h"

#include "Battle/Units/Brain.h"
#include "engine/base/Log.h"

ShootArchSkillMulti* ShootArchSkillMulti::create() { return engine::createAndInit<ShootArchSkillMulti>(); }

void ShootArchSkillMulti::setupWithProp(engine::VariantMap row, Brain* owner) {
    using engine::lookup;
    // Must come first: it fills _row and _ownerBrain, and the parameter is moved from afterwards.
    ShootArchSkill::setupWithProp(std::move(row), owner);
    const engine::VariantList& groups = lookup(_row, "BulletArrayArray").asList();
    const engine::VariantList& counts = lookup(_row, "BulletCountArray").asList();
    const int animal = _ownerBrain ? _ownerBrain->getAnimalID() : -1;
    _groupCounts.clear();
    for (std::size_t d = 0; d < counts.size(); ++d) {
        int count = _ownerBrain ? static_cast<int>(_ownerBrain->skillNumber(counts[d].asMap(), true)) : 0;
        const int listed = d < groups.size() ? static_cast<int>(groups[d].asList().size()) : 0;
        // tick indexes the entries up to this count without another check. A count of 3 for a
        // group of 2 becomes 2.
        if (count > listed) {
            ENGINE_WARN("skill of fighter %d: bullet group %zu count %d cut to its %d entries", animal, d, count,
                        listed);
            count = listed;
        }
        // One value is pushed for each count, even a zero, to keep the indexes aligned with the
        // groups.
        _groupCounts.push_back(count < 0 ? 0 : count);
    }
    if (counts.size() < groups.size())
        ENGINE_WARN("skill of fighter %d: %zu bullet groups but %zu counts; the groups without one shoot nothing",
                    animal, groups.size(), counts.size());
}

void ShootArchSkillMulti::tick(float dt) {
    using engine::lookup;
    ShootArchSkill::tick(dt);
    // The inherited tick may just have ended the start phase, in which case no group entry is
    // spawned in this tick.
    if (_phase != PHASE_START || !_ownerBrain) return;
    // The inherited tick has already advanced the counter; subtracting 1 gives the frame it has
    // just played.
    const int frame = static_cast<int>(_frameCounter) - 1;
    const engine::VariantList& groups = lookup(_row, "BulletArrayArray").asList();
    for (std::size_t d = 0; d < groups.size() && d < _groupCounts.size(); ++d) {
        const engine::VariantList& entries = groups[d].asList();
        for (int l = 0; l < _groupCounts[d]; ++l) {
            const engine::VariantMap& entry = entries[static_cast<std::size_t>(l)].asMap();
            if (lookup(entry, "BulletAppearFrame").asInt() != frame) continue;
            const float angle = computeAngle(entry);
            const b2Vec2 speed = computeStartSpeedVec(lookup(entry, "BulletDesc").asMap(), angle);
            const engine::Vec2 offset = computeOffset(entry);
            const engine::Vec2 origin = generateOriginPoint();
            _ownerBrain->generateSkillBullet(_ownerBrain->getCharacter(), _host, _attackerId, origin, speed, offset,
                                             entry);
        }
    }
}
