#pragma once

#include "Tutorial/TutorialGuide.h"

// Opens the inventory of animals.
class TutorialClickWareHouse : public TutorialTouchGuide {
public:
    static TutorialClickWareHouse* create();

protected:
    void act(engine::Ref* sender) override;
};
