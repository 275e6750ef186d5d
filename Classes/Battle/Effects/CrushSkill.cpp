/*
 * Repeats one damage zone through the start phase: tick() lets RunningSkill advance first, then
 * counts start ticks and has the owner generate the zone whenever the counter reaches
 * _crushFrameRest.
 */
#include "Battle/Effects/CrushSkill.h"

#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "engine/base/Log.h"

CrushSkill* CrushSkill::create() { return engine::createAndInit<CrushSkill>(); }

void CrushSkill::setupWithProp(engine::VariantMap row, Brain* owner) {
    RunningSkill::setupWithProp(std::move(row), owner);
    _crushCounter = 0;
    _crushFrameRest = engine::lookup(_row, "CrushFrameRest").asInt();
    if (engine::lookup(_row, "DamageZone").asList().empty())
        ENGINE_WARN("crush skill of fighter %d: no \"DamageZone\" entry; it crushes nothing",
                    owner ? owner->getAnimalID() : -1);
}

void CrushSkill::tick(float dt) {
    RunningSkill::tick(dt);
    if (_phase != PHASE_START || !_ownerBrain) return;
    ++_crushCounter;
    // With _crushFrameRest 3 the zone comes in start ticks 3, 6 and 9.
    if (_crushCounter < _crushFrameRest) return;
    // Reset before the checks below, so a tick without a zone or character still uses up its
    // interval.
    _crushCounter = 0;
    const engine::VariantList& zones = engine::lookup(_row, "DamageZone").asList();
    Character* character = _ownerBrain->getCharacter();
    if (zones.empty() || !character) return;
    const engine::Vec2 origin =
        character->getPosition() + engine::Vec2(character->getBodyOffsetX(), character->getBodyOffsetY());
    _ownerBrain->generateDamageZone(character, _host, _attackerId, origin, zones[0].asMap());
}
