#include "Battle/Units/Brain.h"

#include "Battle/Effects/Material.h"
#include "Battle/Effects/Talent.h"
#include "Battle/Units/Character.h"

Brain* Brain::create() { return engine::createAndInit<Brain>(); }

Brain::~Brain() {
    if (_talent) _talent->release();
    for (Material*& material : _slotMaterials) {
        if (material) material->release();
        material = nullptr;
    }
}

engine::Vec2 Brain::getCharacterPosition() const {
    return _character ? _character->getBodyPoint() : engine::Vec2(0.0f, 0.0f);
}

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
