/*
 * Stretches the archer's range beyond the target and remembers where that target stood;
 * getArchLength refreshes the burst x, so it is called before getTargetExplodeX.
 */
#include "Battle/Units/BrainArcherCluster.h"

#include <cmath>

#include "Battle/Units/Character.h"

BrainArcherCluster* BrainArcherCluster::create() { return engine::createAndInit<BrainArcherCluster>(); }

float BrainArcherCluster::getArchLength() {
    Brain* target = findTargetBrain();
    // Archer at 200, target at 700: 500 + 150 = 650, while the burst x stays 700.
    return (target ? computeTargetLength(target) : _defaultTargetRange) + kBeyondTarget;
}

float BrainArcherCluster::getTargetExplodeX() { return _targetExplodeX; }

float BrainArcherCluster::computeTargetLength(Brain* target) {
    if (!target || !target->getCharacter() || !_character) {
        _targetExplodeX = kNoTargetX;
        return _defaultTargetRange;
    }
    _targetExplodeX = target->getCharacter()->getBodyPoint().x;
    return std::fabs(_targetExplodeX - _character->getBodyPoint().x);
}
