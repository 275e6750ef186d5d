#include "Battle/Units/Character.h"

Character* Character::create() { return engine::createAndInit<Character>(); }

void Character::setupWithProp(engine::VariantMap& row, int host, bool isMirror, int spawnIndex) {
    CharacterBase::setupWithProp(row, host, isMirror, spawnIndex);
    _characterHost = host;
}

void Character::syncCombatBody() {}

engine::Vec2 Character::getBodyPoint() {
    return engine::Vec2(getPositionX() + _bodyOffsetX, getPositionY() + _bodyOffsetY);
}
