#pragma once

#include "Tutorial/TutorialGuide.h"

// The team builder's leader button.
class TutorialLeaderIcon : public TutorialTouchGuide {
public:
    static TutorialLeaderIcon* create();

protected:
    void act(engine::Ref* sender) override;
};
