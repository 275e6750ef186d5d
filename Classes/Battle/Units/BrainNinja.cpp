/*
 * Drives an attack in three phases, counted in ticks rather than by dt. The attack start fixes the
 * jump's length and speed, and tick then holds that speed until the counter reaches the length.
 * The strike launches the skill and stands still for the attack frames, after which a second
 * length and speed are worked out for the way home. Both jumps share _jumpSpeed, _jumpDuration and
 * _jumpCounter, so each phase change must set them anew.
 */
#include "Battle/Units/BrainNinja.h"

#include "Battle/Scene/GameLayer.h"
#include "Battle/Units/CharacterNinja.h"
#include "engine/base/Log.h"

namespace {

constexpr int kPositions = 5;
constexpr float kMetresPerPixel = 0.03125f;
constexpr float kSecondsPerFrame = 0.016666668f;

}  // namespace

BrainNinja* BrainNinja::create() { return engine::createAndInit<BrainNinja>(); }

void BrainNinja::setupWithProp(const engine::VariantMap& row) {
    using engine::lookup;
    Brain::setupWithProp(row);
    _targetMaxHeight = lookup(row, "TargetMaxHeight").asFloat();
    _targetOffsetForward = lookup(row, "TargetOffsetForward").asFloat();
    // Read once at setup, so the character must already stand at its home place.
    _ninjaHomeX = _character ? _character->getPositionX() : 0.0f;
}

int BrainNinja::jumpFrames(int animationFrames) const {
    const int frames = 2 * animationFrames;
    if (frames >= 1) return frames;
    ENGINE_WARN("ninja %d: a jump without animation frames lasts one frame", _animalID);
    return 1;
}

void BrainNinja::startAttackState() {
    auto* ninja = dynamic_cast<CharacterNinja*>(_character);
    // Must precede computeTarget, whose speed divides by this duration.
    _jumpDuration = jumpFrames(ninja ? ninja->getJumpAnimFrameCount() : 0);
    if (!computeTarget()) return;
    openAttack();
    if (ninja) ninja->playJumpAnim();
    _phase = PHASE_JUMP;
    _jumpCounter = 0;
    _strikeCounter = 0;
}

bool BrainNinja::computeTarget() {
    GameLayer* layer = _character ? _character->getGameLayer() : nullptr;
    if (!layer) return false;
    Brain* found = nullptr;
    const float highest = floorHeight() + _targetMaxHeight;
    // Both passes take the lowest position first; the second drops the height limit and runs only
    // if the first found nobody.
    for (int position = 0; position < kPositions && !found; ++position) {
        Brain* opponent = layer->findBrainByPosID(position, !_isMirror);
        if (opponent && opponent->getIsAlive() && opponent->getCharacter() &&
            opponent->getCharacter()->getBodyPoint().y < highest)
            found = opponent;
    }
    for (int position = 0; position < kPositions && !found; ++position) {
        Brain* opponent = layer->findBrainByPosID(position, !_isMirror);
        if (opponent && opponent->getIsAlive() && opponent->getCharacter()) found = opponent;
    }
    if (!found) return false;
    computeJumpSpeed(found->getCharacter()->getPositionX());
    return true;
}

void BrainNinja::computeJumpSpeed(float x) {
    // The offset is taken toward the ninja's own side: with x 700 and offset 60 it lands at 640,
    // or at 760 when mirrored.
    const float landing = _isMirror ? x + _targetOffsetForward : x - _targetOffsetForward;
    const float from = _character ? _character->getBodyPoint().x : 0.0f;
    // From 320 to 640 is 320 pixels, or 10 metres; 60 frames last one second, so the speed is 10.
    // jumpFrames keeps the divisor above zero.
    _jumpSpeed = (landing - from) * kMetresPerPixel / (static_cast<float>(_jumpDuration) * kSecondsPerFrame);
}

bool BrainNinja::tick(float dt) {
    const bool steady = Brain::tick(dt);
    if (!steady || _currentBrainState != BRAIN_STATE_ATTACK) return steady;
    switch (_phase) {
        case PHASE_JUMP:
            // The speed is set again on each tick of the jump; startRealAttackState sets it to
            // zero.
            if (_character) _character->setMove(b2Vec2(_jumpSpeed, 0.0f));
            ++_jumpCounter;
            if (_jumpCounter >= _jumpDuration) startRealAttackState();
            break;
        case PHASE_STRIKE:
            ++_strikeCounter;
            if (_strikeCounter >= _attackFrames) {
                stopAllSkill();
                startJumpBackState();
            }
            break;
        case PHASE_JUMP_BACK:
            if (_character) _character->setMove(b2Vec2(_jumpSpeed, 0.0f));
            ++_jumpCounter;
            if (_jumpCounter >= _jumpDuration) {
                backToOriginZ();
                showHealth();
                startRetreatState();
            }
            break;
        default:
            break;
    }
    return steady;
}

void BrainNinja::startRealAttackState() {
    _phase = PHASE_STRIKE;
    launchSkill(_currentSkill);
    if (_character) _character->setMove(b2Vec2(0.0f, 0.0f));
}

void BrainNinja::startJumpBackState() {
    _phase = PHASE_JUMP_BACK;
    auto* ninja = dynamic_cast<CharacterNinja*>(_character);
    _jumpDuration = jumpFrames(ninja ? ninja->getJumpBackAnimFrameCount() : 0);
    if (ninja) ninja->playJumpBackAnim();
    _jumpCounter = 0;
    // Measured from where the strike left the ninja, so the return covers the actual distance even
    // if it was moved meanwhile.
    const float x = _character ? _character->getPositionX() : 0.0f;
    _jumpSpeed = (_ninjaHomeX - x) * kMetresPerPixel / (static_cast<float>(_jumpDuration) * kSecondsPerFrame);
}
