#include "Battle/Effects/TurnBuffStun.h"

#include "Battle/Units/Brain.h"

TurnBuffStun* TurnBuffStun::create() { return engine::createAndInit<TurnBuffStun>(); }

void TurnBuffStun::stopBuffEffect() {
    AttributeBuff::stopBuffEffect();
    if (_targetBrain && !_targetBrain->getIsMirror()) _targetBrain->endStunEffect();
}
