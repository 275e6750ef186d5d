#include "Battle/Units/CharacterBase.h"

CharacterBase* CharacterBase::create() { return engine::createAndInit<CharacterBase>(); }

void CharacterBase::setupWithProp(engine::VariantMap&, int, bool, int) {}

void CharacterBase::tick(float) {}
