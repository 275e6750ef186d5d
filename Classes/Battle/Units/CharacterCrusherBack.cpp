#include "Battle/Units/CharacterCrusherBack.h"

CharacterCrusherBack* CharacterCrusherBack::create() { return engine::createAndInit<CharacterCrusherBack>(); }

void CharacterCrusherBack::setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) {
    CharacterWarrior::setupWithProp(row, host, isMirror, spawnIndex);
    _dashBackAnimation = buildOwnAnimation(row, "DashBackAnimName", true);
}

void CharacterCrusherBack::playDashBackAnim() {
    CharacterAnimation::play(this, _dashBackAnimation.get(), CharacterAnimation::kFighterTag);
    forEachPart(&CharacterPartCrusherBack::playDashBackAnim);
}
