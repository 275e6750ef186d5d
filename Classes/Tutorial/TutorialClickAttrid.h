#pragma once

#include "Tutorial/TutorialGuide.h"

// Closes first, then the animal detail's evolve panel.
class TutorialClickAttrid : public TutorialTouchGuide {
public:
    static TutorialClickAttrid* create();
    void limitPress(engine::Ref* sender) override;
};
