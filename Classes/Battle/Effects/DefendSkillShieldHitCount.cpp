#include "Battle/Effects/DefendSkillShieldHitCount.h"

DefendSkillShieldHitCount* DefendSkillShieldHitCount::create() {
    return engine::createAndInit<DefendSkillShieldHitCount>();
}
