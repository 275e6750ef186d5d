#pragma once

#include "Tutorial/TutorialGuide.h"

// The animal detail's equip panel.
class TutorialClickEquip : public TutorialTouchGuide {
public:
    static TutorialClickEquip* create();

protected:
    void act(engine::Ref* sender) override;
};
