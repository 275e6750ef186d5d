#pragma once

#include "Tutorial/TutorialGuide.h"

// Closes first, then opens the summon page.
class TutorialClickAltar : public TutorialTouchGuide {
public:
    static TutorialClickAltar* create();
    void limitPress(engine::Ref* sender) override;
};
