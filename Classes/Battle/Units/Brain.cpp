#include "Battle/Units/Brain.h"

Brain* Brain::create() { return engine::createAndInit<Brain>(); }

// The operations below are the slots the attacks, hits and drops fill; the
// record answers neutrally until then. Set-up, resources, effects, life and
// the state machine live in the BrainSetup, BrainResources, BrainEffects and
// BrainStates sources.

int Brain::generateLeaderFlags() { return 0; }
Bullet* Brain::generateBullet(Character*, int, int, engine::Vec2, b2Vec2, engine::Vec2, engine::VariantMap) {
    return nullptr;
}
void Brain::stopAllSkill() {}
void Brain::stopAllSkillStartState() {}
void Brain::startAttackState() {}
void Brain::startRageAttackState() {}
void Brain::addRunningSkill(RunningSkill*) {}
void Brain::removeRunningSkill(RunningSkill*) {}
int Brain::reduceLife(float) { return 0; }
CombatInfo Brain::updateHitCount(CombatInfo& hit) { return hit; }
float Brain::computeLifeReduce(CombatInfo&) { return 0.0f; }
void Brain::generateBehitFX(int, CombatInfo&) {}
void Brain::doCombatEnd(CombatInfo&, bool, bool, float, float) {}
void Brain::sendCombatResultInfo(CombatResultInfo&, int, int) {}
bool Brain::computeBehitFlag(CombatInfo&) { return false; }
bool Brain::computeFloatFlag(CombatInfo&) { return false; }
bool Brain::computeFloatResetFlag(CombatInfo&) { return false; }
bool Brain::computeKnockbackFlag(CombatInfo&) { return false; }
bool Brain::computeMagnetFlag(CombatInfo&) { return false; }
bool Brain::computeFreezeFlag(CombatInfo&) { return false; }
void Brain::receieveCombatResult(CombatResultInfo&) {}
void Brain::receieveCombatInfo(CombatInfo&) {}
void Brain::bulletExplodeEnd() {}
void Brain::setDropList(const engine::VariantList& list) { _dropList = list; }
void Brain::setOffGround() { _onGround = false; }
void Brain::setOnGround() { _onGround = true; }
Brain* Brain::findTargetBrain() { return nullptr; }
void Brain::addExtraHealthDropRate(int) {}
int Brain::dropHealthOrBombAtPosition(engine::Vec2, bool) { return 0; }
void Brain::detectTarget(b2Fixture*) {}

float Brain::getLifeRate() const {
    const float maximum = _buffedAttribute.Life * _buffedAttribute.LifeRate;
    // A record before its first attribute rebuild has no maximum yet.
    if (maximum <= 0.0f) return 0.0f;
    return _currentLifePoint / maximum;
}

bool Brain::isInAir() const {
    switch (_currentBrainState) {
        case BRAIN_STATE_FREEZE:
        case BRAIN_STATE_FLOAT_FALL:
        case BRAIN_STATE_FLOAT_FLOAT:
        case BRAIN_STATE_FLOAT_RISE:
            return true;
        default:
            return false;
    }
}
