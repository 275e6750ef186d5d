/*
 * Adds a dash and a detect sensor to the fighter sprite. The sensor is created in setupBody, moved
 * by syncCombatBody, and switched on and off by reset and stop.
 */
#include "Battle/Units/CharacterWarrior.h"

#include "Battle/Scene/GameLayer.h"

CharacterWarrior* CharacterWarrior::create() { return engine::createAndInit<CharacterWarrior>(); }

// Virtual calls made while the base is destroyed no longer reach this class's destroyBodies, so
// the detect body is released here.
CharacterWarrior::~CharacterWarrior() { destroyBody(_detectBody); }

void CharacterWarrior::destroyBodies() {
    destroyBody(_detectBody);
    Character::destroyBodies();
}

void CharacterWarrior::setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) {
    Character::setupWithProp(row, host, isMirror, spawnIndex);
    _dashAnimation = buildOwnAnimation(row, "DashAnimName", true);
}

void CharacterWarrior::setupBody(const engine::VariantMap& row, bool isMirror) {
    Character::setupBody(row, isMirror);
    const engine::Variant* detect = engine::findValue(row, "DetectCollisionName");
    // A row without this key gives a fighter with no sensor, so the other methods test the pointer
    // first.
    if (!detect) return;
    std::string name = detect->asString();
    _detectOffsetX = offsetFromRow(row, "DetectOffsetForward", 1.0f);
    _detectOffsetY = offsetFromRow(row, "DetectOffsetUp", 1.0f);
    // Mirroring flips x only: a forward offset of 80 becomes -80, and the shape name ends in _R.
    if (isMirror) _detectOffsetX = -_detectOffsetX;
    name += isMirror ? "_R" : "_L";
    if (!getGameLayer()) return;
    b2BodyDef def = bodyDefinition(getPosition() + getDetectOffset(), false);
    _detectBody =
        buildBody(getGameLayer()->getCollisionDesc(name), def, isMirror ? kDetectCategoryMirror : kDetectCategoryNormal,
                  isMirror ? kDetectMaskMirror : kDetectMaskNormal, true);
}

void CharacterWarrior::resetCharacter() {
    Character::resetCharacter();
    if (_detectBody) _detectBody->SetEnabled(true);
}

void CharacterWarrior::stopCharacter() {
    Character::stopCharacter();
    if (_detectBody) _detectBody->SetEnabled(false);
}

void CharacterWarrior::syncCombatBody() {
    Character::syncCombatBody();
    b2Body* body = getBody();
    if (!_detectBody || !body) return;
    // The place below starts from the body, not the sprite, so the body's offset is taken out:
    // detect x 120 and body x 20 leave 100 pixels.
    const engine::Vec2 offset = getDetectOffset() - getBodyOffset();
    const b2Vec2 place = body->GetPosition() + b2Vec2(offset.x / kPixelsPerMetre, offset.y / kPixelsPerMetre);
    _detectBody->SetTransform(place, body->GetAngle());
}

void CharacterWarrior::playDashAnim() {
    CharacterAnimation::play(this, _dashAnimation.get(), CharacterAnimation::kFighterTag);
    forEachPart(&CharacterPartWarrior::playDashAnim);
}
