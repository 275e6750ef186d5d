/*
 * Extends the attack and retreat starts of the warrior: the inherited step runs first, then
 * showBuffEffects hides or shows the held effects.
 */
#include "Battle/Units/BrainWarriorTiger.h"

#include "Battle/Scene/LocalVfx.h"

BrainWarriorTiger* BrainWarriorTiger::create() { return engine::createAndInit<BrainWarriorTiger>(); }

void BrainWarriorTiger::showBuffEffects(bool visible) {
    for (engine::Ref* held : _buffVfx) {
        auto* effect = static_cast<LocalVfx*>(held);
        // A stopped effect is left as it is, so a retreat does not bring it back into view.
        if (effect->getCurrentVfxState() != LOCAL_VFX_STATE_STOP) effect->setVisible(visible);
    }
}

void BrainWarriorTiger::startAttackState() {
    BrainWarrior::startAttackState();
    showBuffEffects(false);
}

void BrainWarriorTiger::startRetreatState() {
    Brain::startRetreatState();
    showBuffEffects(true);
}
