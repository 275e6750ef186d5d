#include "Battle/Units/Brain.h"

Brain* Brain::create() { return engine::createAndInit<Brain>(); }

// Set-up, resources, effects, life and the state machine live in the
// BrainSetup, BrainResources, BrainEffects and BrainStates sources; attacks,
// incoming hits and drops in BrainAttack, BrainReceive and BrainDrops.

void Brain::bulletExplodeEnd() {}
void Brain::setDropList(const engine::VariantList& list) { _dropList = list; }
void Brain::setOffGround() { _onGround = false; }
void Brain::setOnGround() { _onGround = true; }
void Brain::detectTarget(b2Fixture*) {}

float Brain::getLifeRate() const {
    const float maximum = _buffedAttribute.Life * _buffedAttribute.LifeRate;
    // A record before its first attribute rebuild has no maximum yet.
    if (maximum <= 0.0f) return 0.0f;
    return _currentLifePoint / maximum;
}

bool Brain::isInAir() const {
    switch (_currentBrainState) {
        case BRAIN_STATE_FREEZE:
        case BRAIN_STATE_FLOAT_FALL:
        case BRAIN_STATE_FLOAT_FLOAT:
        case BRAIN_STATE_FLOAT_RISE:
            return true;
        default:
            return false;
    }
}
