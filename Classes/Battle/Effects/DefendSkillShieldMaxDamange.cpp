#include "Battle/Effects/DefendSkillShieldMaxDamange.h"

DefendSkillShieldMaxDamange* DefendSkillShieldMaxDamange::create() {
    return engine::createAndInit<DefendSkillShieldMaxDamange>();
}

void DefendSkillShieldMaxDamange::playBroke() { _isBroken = true; }
