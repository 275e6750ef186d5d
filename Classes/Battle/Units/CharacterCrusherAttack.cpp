#include "Battle/Units/CharacterCrusherAttack.h"

CharacterCrusherAttack* CharacterCrusherAttack::create() { return engine::createAndInit<CharacterCrusherAttack>(); }

void CharacterCrusherAttack::setupWithProp(const engine::VariantMap& row, int host, bool isMirror, int spawnIndex) {
    CharacterWarrior::setupWithProp(row, host, isMirror, spawnIndex);
    _dashStartAnimation = buildOwnAnimation(row, "DashStartAnimName", false);
}

void CharacterCrusherAttack::playDashStartAnim() {
    CharacterAnimation::play(this, _dashStartAnimation.get(), CharacterAnimation::kFighterTag);
    forEachPart(&CharacterPartCrusherAttack::playDashStartAnim);
}

int CharacterCrusherAttack::getDashStartAnimFrameCount() {
    return CharacterAnimation::frameCount(_dashStartAnimation.get());
}
