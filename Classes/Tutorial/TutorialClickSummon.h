#pragma once

#include "Tutorial/TutorialGuide.h"

// The summon page's free draw.
class TutorialClickSummon : public TutorialTouchGuide {
public:
    static TutorialClickSummon* create();

protected:
    void act(engine::Ref* sender) override;
};
