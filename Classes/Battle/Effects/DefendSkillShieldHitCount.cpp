/*
 * Runs a shield through whole, cracked and broken states, driven by the owner's hit count and the
 * turn count. Setup draws the full effects, tick moves the state forward and swaps the effects,
 * and resetDefendSkill returns to whole. A broken shield ignores further ticks until then.
 */
#include "Battle/Effects/DefendSkillShieldHitCount.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/LocalVfx.h"
#include "Battle/Units/Brain.h"

DefendSkillShieldHitCount* DefendSkillShieldHitCount::create() {
    return engine::createAndInit<DefendSkillShieldHitCount>();
}

DefendSkillShieldHitCount::DefendSkillShieldHitCount() = default;

DefendSkillShieldHitCount::~DefendSkillShieldHitCount() = default;

void DefendSkillShieldHitCount::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    using engine::lookup;
    DefendSkill::setupWithDesc(desc, owner);
    _crackRate = lookup(desc, "CrackRate").asFloat();
    _crackVfx = lookup(desc, "CrackVfxDescList").asList();
    _fullVfx = lookup(desc, "FullVfxDescList").asList();
    // The cast drops the fraction: 3.9 allows 3 hits.
    _hitLimit = static_cast<int>(readSkillValue(desc));
    _brokeTurnCount = lookup(desc, "BrokeTurnCount").asInt();
    drawEffects(_fullVfx);
}

void DefendSkillShieldHitCount::tick(float) {
    if (_isBroken || !_ownerBrain) return;
    const int hits = _ownerBrain->getBehitCount();
    GameLayer* layer = ownerLayer();
    // The negated flag selects the opposing side's turns; without a layer the count is 0.
    const int turns = layer ? layer->getCurrentTurnCount(!_ownerBrain->getIsMirror()) : 0;
    // Tested before the crack, so a limit of 0 returns here, ahead of the division by it.
    if (hits >= _hitLimit || turns >= _brokeTurnCount) {
        _isBroken = true;
        stopBuffEffect();
        playWorldVfx(ownerBodyPoint());
        return;
    }
    // With a limit of 10 and a rate of 0.5, the fifth hit cracks it; _cracked keeps the swap from
    // repeating.
    if (!_cracked && static_cast<float>(hits) / static_cast<float>(_hitLimit) >= _crackRate) {
        _cracked = true;
        stopBuffEffect();
        drawEffects(_crackVfx);
    }
    // Comes after the swap so that new crack effects get the right visibility in the same frame.
    const bool attacking = _ownerBrain->getCurrentBrainState() == BRAIN_STATE_ATTACK;
    for (LocalVfx* effect : _registeredVfx) effect->setVisible(!attacking);
}

void DefendSkillShieldHitCount::resetDefendSkill() {
    // A whole shield keeps the effects it already shows.
    if (!_isBroken && !_cracked) return;
    _isBroken = false;
    _cracked = false;
    stopBuffEffect();
    drawEffects(_fullVfx);
}

void DefendSkillShieldHitCount::registerCharacterVfx(LocalVfx* effect) { _registeredVfx.pushBack(effect); }

void DefendSkillShieldHitCount::stopBuffEffect() {
    if (_ownerBrain) {
        for (LocalVfx* effect : _registeredVfx.snapshot()) _ownerBrain->removeBuffVfx(effect);
    }
    _registeredVfx.clear();
}

void DefendSkillShieldHitCount::drawEffects(const engine::VariantList& descs) {
    if (!_ownerBrain) return;
    for (const engine::Variant& desc : descs) registerCharacterVfx(_ownerBrain->generateLocalBuffVfx(desc.asMap()));
}
