/*
 * Runs a normal mage skill and adds further bullets aimed at airborne enemies. Set-up settles how
 * many list entries count, and tick, after the base tick, compares each entry's frame with the
 * current one, spawns its bullets and reports the end.
 */
#include "Battle/Effects/MageSkillExtra.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"

MageSkillExtra* MageSkillExtra::create() { return engine::createAndInit<MageSkillExtra>(); }

void MageSkillExtra::setupWithProp(engine::VariantMap row, Brain* owner) {
    MageSkill::setupWithProp(std::move(row), owner);
    const int listed = static_cast<int>(engine::lookup(_row, "BulletArrayExtra").asList().size());
    _extraCount = listed;
    // Without the key or an owner, the whole list counts.
    if (_row.count("ExtraBulletCount") && _ownerBrain) {
        _extraCount =
            static_cast<int>(_ownerBrain->skillNumber(engine::lookup(_row, "ExtraBulletCount").asMap(), true));
        // Keeps the indexing in tick within the list: 5 asked with 3 listed becomes 3.
        if (_extraCount > listed) {
            ENGINE_WARN("skill of fighter %d: ExtraBulletCount %d cut to the %d entries of BulletArrayExtra",
                        _ownerBrain->getAnimalID(), _extraCount, listed);
            _extraCount = listed;
        }
        // A negative number becomes 0, which makes tick return before it indexes the last entry.
        if (_extraCount < 0) _extraCount = 0;
    }
}

void MageSkillExtra::tick(float dt) {
    using engine::lookup;
    // Must come first, so the phase and frame counter read below are those after the base tick.
    MageSkill::tick(dt);
    if (_phase != PHASE_START || !_ownerBrain || _extraCount < 1) return;
    const int frame = static_cast<int>(_frameCounter) - 1;
    Character* character = _ownerBrain->getCharacter();
    GameLayer* world = character ? character->getGameLayer() : nullptr;
    const bool tablet = engine::Director::getInstance()->getTargetPlatform() == engine::kTargetPlatformTablet;
    const float height = tablet ? kTabletExtraHeight : kExtraHeight;

    const engine::VariantList& extras = lookup(_row, "BulletArrayExtra").asList();
    for (int i = 0; i < _extraCount; ++i) {
        const engine::VariantMap& entry = extras[static_cast<std::size_t>(i)].asMap();
        // An exact match, so an entry spawns on its own frame and not on later ones. Without a
        // world all are skipped, yet the end is still reported below.
        if (lookup(entry, "BulletAppearFrame").asInt() != frame || !world) continue;
        for (Brain* enemy : world->getSideAirBrianList(!_ownerBrain->getIsMirror())) {
            if (!enemy->getCharacter()) continue;
            const float angle = computeAngle(entry);
            const b2Vec2 speed = computeStartSpeedVec(lookup(entry, "BulletDesc").asMap(), angle);
            const engine::Vec2 offset = computeOffset(entry);
            const engine::Vec2 origin(enemy->getCharacter()->getBodyPoint().x, height);
            _ownerBrain->generateSkillBullet(character, _host, _attackerId, origin, speed, offset, entry);
        }
    }
    const engine::VariantMap& last = extras[static_cast<std::size_t>(_extraCount - 1)].asMap();
    // Here <= keeps the report coming: a last entry at frame 12 reports at 12, 13 and on while the
    // start phase lasts.
    if (lookup(last, "BulletAppearFrame").asInt() <= frame) _ownerBrain->bulletExplodeEnd();
}
