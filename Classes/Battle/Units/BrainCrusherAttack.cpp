/*
 * Splits the crusher's attack into a dash start, a dash and a strike, with _phase holding the
 * current one. startAttackState works out the target x once and opens the attack; updateAttack
 * then counts frames in the first and last phase and watches the position in between. stopDash
 * leads from dash to strike, and the crusher's stopAttack closes the attack. The target is not
 * looked at again, so its later moves do not change the dash.
 */
#include "Battle/Units/BrainCrusherAttack.h"

#include <string>

#include "Battle/Effects/RunningSkill.h"
#include "Battle/Units/CharacterCrusherAttack.h"

BrainCrusherAttack* BrainCrusherAttack::create() { return engine::createAndInit<BrainCrusherAttack>(); }

void BrainCrusherAttack::setupWithProp(const engine::VariantMap& row) {
    using engine::lookup;
    BrainCrusher::setupWithProp(row);
    _targetOffsetForward = lookup(row, "TargetOffsetForward").asFloat();
    _dashSkillID = checkedSkillIndex(lookup(row, "DashSkillID").asInt(), "DashSkillID");
    _attackSkillID = checkedSkillIndex(lookup(row, "AttackSkillID").asInt(), "AttackSkillID");
}

void BrainCrusherAttack::startAttackState() {
    Brain* target = findTargetBrain();
    if (!target || !target->getCharacter()) return;
    const float targetX = target->getCharacter()->getPositionX();
    // The stop lies on the attacker's side of the target. With an offset of 80, a normal fighter
    // aiming at x 700 stops past 620, and a mirror one aiming at 200 stops past 280.
    _dashTargetX = _isMirror ? targetX + _targetOffsetForward : targetX - _targetOffsetForward;
    openAttack();
    _phase = PHASE_DASH_START;
    auto* crusher = dynamic_cast<CharacterCrusherAttack*>(_character);
    if (crusher) crusher->playDashStartAnim();
    _dashStartCounter = 0;
    // For any other character type the duration is 0, so the first updateAttack already goes on to
    // the dash.
    _dashStartDuration = crusher ? 2 * crusher->getDashStartAnimFrameCount() : 0;
}

void BrainCrusherAttack::updateAttack() {
    const b2Vec2 velocity(dashVelocity(), 0.0f);
    switch (_phase) {
        case PHASE_DASH_START:
            if (_character) _character->setMove(velocity);
            ++_dashStartCounter;
            if (_dashStartCounter >= _dashStartDuration) {
                _dashStartCounter = 0;
                if (RunningSkill* skill = startSkill(_dashSkillID)) skill->setStartFrameCount(kDashSkillFrames);
                if (auto* warrior = dynamic_cast<CharacterWarrior*>(_character)) warrior->playDashAnim();
                _phase = PHASE_DASH;
            }
            break;
        case PHASE_DASH:
            if (_character) _character->setMove(velocity);
            if (hasPassed(_dashTargetX) || hasPassed(_isMirror ? _dashEndXMirror : _dashEndXNormal)) stopDash();
            break;
        case PHASE_STRIKE:
            ++_strikeCounter;
            if (_strikeCounter >= _strikeDuration) BrainCrusher::stopAttack();
            break;
        default:
            break;
    }
}

void BrainCrusherAttack::stopDash() {
    _phase = PHASE_STRIKE;
    // Must precede startSkill: it stops whatever is in the running list, so the strike skill would
    // be stopped as well if it were added first.
    stopAllSkill();
    if (RunningSkill* skill = startSkill(_attackSkillID)) skill->setStartFrameCount(kDashSkillFrames);
    if (_character && _attackSkillID >= 0 && static_cast<std::size_t>(_attackSkillID) < _skillList.size()) {
        std::string key =
            engine::lookup(_skillList[static_cast<std::size_t>(_attackSkillID)].asMap(), "SkillAnimKey").asString();
        _character->playSkillAnim(key);
    }
    _strikeCounter = 0;
    // A strike animation of 20 frames lasts 40 updates. With a count of 0 the next update closes
    // the attack.
    _strikeDuration = 2 * skillAnimFrameCount(_attackSkillID);
    if (_character) _character->setMove(b2Vec2(0.0f, 0.0f));
}
