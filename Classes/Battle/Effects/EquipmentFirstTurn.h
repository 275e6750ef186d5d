#pragma once
// Equipment whose bonus lasts through the first turn of an area: the game
// start arms it, and at the end of its owner's own side's first turn the
// kind takes its bonus field out of the bonus (resetAttributeValue) and
// keeps it; an area change puts it back for the next area. The base class
// carries no field.
//
// Ownership: as Equipment. Main thread only.

#include "Battle/Effects/Equipment.h"

class EquipmentFirstTurn : public Equipment {
public:
    static EquipmentFirstTurn* create();

    void playGameStartEffect() override;
    void playNormalTurnEndEffect() override;
    void playMirrorTurnEndEffect() override;
    // Saves the kind's bonus field and sets it to 0; nothing in the base.
    virtual void resetAttributeValue();

    bool isFirstTurnPending() const { return _firstTurnPending; }

protected:
    // The first time after the game start: resetAttributeValue.
    void endFirstTurn();

    bool _firstTurnPending = false;
    float _savedValue = 0.0f;
};
