#pragma once

#include "Tutorial/TutorialGuide.h"

// Closes first, then the team builder's battle button.
class TutorialEnterLevel : public TutorialTouchGuide {
public:
    static TutorialEnterLevel* create();
    void limitPress(engine::Ref* sender) override;
};
