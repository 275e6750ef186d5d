/*
 * Holds what the defence skills have in common: set-up stores the owner, the bonus, the effects
 * and the label name, and the protected helpers serve the derived kinds. The helpers reach the
 * battle layer through the owner's character at each call, so without either they return an empty
 * value or show nothing.
 */
#include "Battle/Effects/DefendSkill.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/HUDLayer.h"
#include "Battle/Units/AttributeRow.h"
#include "Battle/Units/Brain.h"
#include "Battle/Units/Character.h"
#include "PlayerManager/PlayerManager.h"

namespace {

constexpr int kWorldVfxLayer = 1;

}  // namespace

DefendSkill* DefendSkill::create() { return engine::createAndInit<DefendSkill>(); }

void DefendSkill::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    using engine::lookup;
    _ownerBrain = owner;
    _defendBuff = AttributeRow::read(lookup(desc, "AttributeBuff").asMap(), "Buff");
    _worldVfx = lookup(desc, "WorldVfxArray").asList();
    _labelName = lookup(desc, "BattleLabelName").asString();
}

// Empty because the base bonus does not change with time; a derived kind overrides this to do work
// each frame.
void DefendSkill::tick(float) {}

void DefendSkill::resetDefendSkill() {}

// The curve comes from the description, but the level is the owner's own, so the same description
// can give two fighters different numbers.
float DefendSkill::readSkillValue(const engine::VariantMap& desc) const {
    if (!_ownerBrain) return 0.0f;
    return PlayerManager::getInstance()->getAnimalSkillNumber(
        _ownerBrain->getAnimalID(), engine::lookup(desc, "CurveID").asInt(),
        _ownerBrain->getSkillLevel(engine::lookup(desc, "SkillID").asInt()));
}

GameLayer* DefendSkill::ownerLayer() const {
    if (!_ownerBrain || !_ownerBrain->getCharacter()) return nullptr;
    return _ownerBrain->getCharacter()->getGameLayer();
}

engine::Vec2 DefendSkill::ownerBodyPoint() const {
    if (!_ownerBrain || !_ownerBrain->getCharacter()) return engine::Vec2();
    return _ownerBrain->getCharacter()->getBodyPoint();
}

void DefendSkill::showLabel(const std::string& name) const {
    GameLayer* layer = ownerLayer();
    if (HUDLayer* hud = layer ? layer->getHudLayer() : nullptr) hud->showExtraLabel(name, ownerBodyPoint());
}

void DefendSkill::playWorldVfx(engine::Vec2 position) const {
    GameLayer* layer = ownerLayer();
    if (!layer) return;
    // _ownerBrain needs no check here: ownerLayer() has already returned null without one.
    for (const engine::Variant& desc : _worldVfx)
        layer->generateWorldVFX(desc.asMap(), position, 0.0f, kWorldVfxLayer, _ownerBrain->getIsMirror());
}
