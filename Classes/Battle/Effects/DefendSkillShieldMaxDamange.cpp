/*
 * Keeps a shield up until the opposing side's turn count reaches its limit or playBroke is called
 * directly. Setup reads the damage cap and draws the full effects, tick watches the turns, and
 * resetDefendSkill restores a broken shield. The damage cap is only stored and handed out here,
 * not compared with a hit.
 */
#include "Battle/Effects/DefendSkillShieldMaxDamange.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Scene/LocalVfx.h"
#include "Battle/Units/Brain.h"

DefendSkillShieldMaxDamange* DefendSkillShieldMaxDamange::create() {
    return engine::createAndInit<DefendSkillShieldMaxDamange>();
}

DefendSkillShieldMaxDamange::DefendSkillShieldMaxDamange() = default;

DefendSkillShieldMaxDamange::~DefendSkillShieldMaxDamange() = default;

void DefendSkillShieldMaxDamange::setupWithDesc(engine::VariantMap desc, Brain* owner) {
    using engine::lookup;
    DefendSkill::setupWithDesc(desc, owner);
    _fullVfx = lookup(desc, "FullVfxDescList").asList();
    _brokeTurnCount = lookup(desc, "BrokeTurnCount").asInt();
    _maxDamage = static_cast<int>(readSkillValue(desc));
    // Comes after the _fullVfx lookup, since it draws from that list.
    drawFullEffects();
}

void DefendSkillShieldMaxDamange::tick(float) {
    if (_isBroken || !_ownerBrain) return;
    GameLayer* layer = ownerLayer();
    const int turns = layer ? layer->getCurrentTurnCount(!_ownerBrain->getIsMirror()) : 0;
    if (turns >= _brokeTurnCount) playBroke();
}

void DefendSkillShieldMaxDamange::resetDefendSkill() {
    // Drawing again on an intact shield would register a second set of effects.
    if (!_isBroken) return;
    _isBroken = false;
    drawFullEffects();
}

void DefendSkillShieldMaxDamange::registerCharacterVfx(LocalVfx* effect) { _registeredVfx.pushBack(effect); }

void DefendSkillShieldMaxDamange::stopBuffEffect() {
    if (_ownerBrain) {
        for (LocalVfx* effect : _registeredVfx.snapshot()) _ownerBrain->removeBuffVfx(effect);
    }
    _registeredVfx.clear();
}

// Has no check of its own for an already broken shield, so a second call plays the world effects
// again.
void DefendSkillShieldMaxDamange::playBroke() {
    _isBroken = true;
    stopBuffEffect();
    playWorldVfx(ownerBodyPoint());
}

void DefendSkillShieldMaxDamange::drawFullEffects() {
    if (!_ownerBrain) return;
    for (const engine::Variant& desc : _fullVfx) registerCharacterVfx(_ownerBrain->generateLocalBuffVfx(desc.asMap()));
}
