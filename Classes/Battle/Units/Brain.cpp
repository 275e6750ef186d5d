#include "Battle/Units/Brain.h"

#include <algorithm>

Brain* Brain::create() { return engine::createAndInit<Brain>(); }

// The operations below are the slots the fighter's behaviour fills; the
// record answers neutrally until then.

void Brain::setupWithProp(engine::VariantMap) {}
bool Brain::tick(float) { return true; }
void Brain::updateBuff() {}
LocalVfx* Brain::generateLocalVFX(engine::VariantMap) { return nullptr; }
LocalVfx* Brain::generateLocalSkillVfx(engine::VariantMap) { return nullptr; }
LocalVfx* Brain::generateLocalStateVfx(engine::VariantMap) { return nullptr; }
LocalVfx* Brain::generateLocalBuffVfx(engine::VariantMap) { return nullptr; }
void Brain::removeBuffVfx(LocalVfx*) {}
void Brain::removeStateVfx() {}
void Brain::removeAllVfx() {}
bool Brain::addBuff(AttributeBuff*) { return false; }
void Brain::removeBuff(AttributeBuff*) {}
void Brain::buffTurnEnd() {}
void Brain::buffOtherTurnEnd() {}
LeaderAttributeBuff* Brain::generateLeaderBuff(int) { return nullptr; }
int Brain::generateLeaderFlags() { return 0; }
Bullet* Brain::generateBullet(Character*, int, int, engine::Vec2, b2Vec2, engine::Vec2, engine::VariantMap) {
    return nullptr;
}
void Brain::stopAllSkill() {}
void Brain::stopAllSkillStartState() {}
int Brain::getSkillLevel(int) { return 0; }
void Brain::changeStateVfx(const char*) {}
void Brain::startSpawnState() {}
void Brain::spawnEnd() {}
void Brain::startIdleState() {}
void Brain::startSpIdleState() {}
void Brain::startAttackState() {}
void Brain::startRetreatState() {}
void Brain::startRageAttackState() {}
void Brain::startDeathStateRise() {}
void Brain::startDeathStateFall() {}
void Brain::startDeathStateEnd() {}
void Brain::startFreezeState() {}
void Brain::startFloatRiseState() {}
void Brain::startFloatFallState() {}
void Brain::startFloatFloatState() {}
void Brain::startFloatEndState() {}
void Brain::startMagnetState() {}
void Brain::startKnockbackRiseState() {}
void Brain::startKnockbackFallState() {}
void Brain::startKnockbackEndState() {}
void Brain::startBehitState() {}
void Brain::addRunningSkill(RunningSkill*) {}
void Brain::removeRunningSkill(RunningSkill*) {}
int Brain::reduceLife(float) { return 0; }
void Brain::setLifeWithRate(float) {}
void Brain::useActionPoint() {}
int Brain::getActionPointCost() { return 0; }
int Brain::getActionPointProvide() { return 0; }
float Brain::getActionPointRecover() { return 0.0f; }
bool Brain::isActionPointEnough() { return false; }
CombatInfo Brain::updateHitCount(CombatInfo& hit) { return hit; }
float Brain::computeLifeReduce(CombatInfo&) { return 0.0f; }
float Brain::generateLifeRecoverWeight() { return _lifeRecoverWeight; }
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
AttributeBuff* Brain::generateBehitBuff(CombatInfo, Brain*) { return nullptr; }
void Brain::receieveCombatInfo(CombatInfo&) {}
void Brain::bulletExplodeEnd() {}
void Brain::setDropList(const engine::VariantList& list) { _dropList = list; }
void Brain::setOffGround() { _onGround = false; }
void Brain::setOnGround() { _onGround = true; }
Brain* Brain::findTargetBrain() { return nullptr; }
bool Brain::isAtHome() { return false; }
void Brain::disableAllHitFlag() {}
void Brain::upToActionZ() {}
void Brain::backToOriginZ() {}
void Brain::hideHealth() {}
void Brain::showHealth() {}
void Brain::addExtraHealthDropRate(int) {}
int Brain::dropHealthOrBombAtPosition(engine::Vec2, bool) { return 0; }
void Brain::detectTarget(b2Fixture*) {}

void Brain::setupAttributeWithAnimalID(int animalId, int, bool, int rare, int) {
    _animalID = animalId;
    _animalRare = rare;
}

// The equipment effects run their hooks here once the fighter wears them.
void Brain::playEquipGameStartEffect() {}
void Brain::playEquipNormalTurnStartEffect() {}
void Brain::playEquipMirrorTurnStartEffect() {}
void Brain::playEquipNormalTurnEndEffect() {}
void Brain::playEquipMirrorTurnEndEffect() {}
void Brain::playEquipItemStateEndEffect() {}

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

void Brain::addLife(float amount) {
    const float missing = _buffedAttribute.Life * _buffedAttribute.LifeRate - _currentLifePoint;
    const float heal = std::min(amount, static_cast<float>(static_cast<int>(missing)));
    if (heal <= 0.0f) return;
    _currentLifePoint += heal;
}

void Brain::addRagePoint(int n) { _ragePoint = std::min(_ragePoint + n, kMaxRagePoint); }
