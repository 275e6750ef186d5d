#include "Battle/Effects/DefendSkill.h"

#include "Battle/Units/AttributeRow.h"

DefendSkill* DefendSkill::create() { return engine::createAndInit<DefendSkill>(); }

void DefendSkill::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    _ownerBrain = owner;
    _defendBuff = AttributeRow::read(engine::lookup(desc, "AttributeBuff").asMap(), "Buff");
    _worldVfx = engine::lookup(desc, "WorldVfxArray").asList();
    _labelName = engine::lookup(desc, "BattleLabelName").asString();
}

void DefendSkill::tick(float) { ++_tickCount; }

void DefendSkill::resetDefendSkill() { ++_resetCount; }
