#pragma once

#include "Tutorial/TutorialGuide.h"

// The material detail puts the material into the slot.
class TutorialClickRuneEquip : public TutorialTouchGuide {
public:
    static TutorialClickRuneEquip* create();

protected:
    void act(engine::Ref* sender) override;
};
