#pragma once

#include "Tutorial/TutorialGuide.h"

// The list page's first icon in sorted order is pressed.
class TutorialWareHouse : public TutorialTouchGuide {
public:
    static TutorialWareHouse* create();

protected:
    void act(engine::Ref* sender) override;
};
