#pragma once

#include "Tutorial/TutorialGuide.h"

// Opens the gold summon page on the engine's running scene.
class TutorialClickGoldLabel : public TutorialTouchGuide {
public:
    static TutorialClickGoldLabel* create();

protected:
    void act(engine::Ref* sender) override;
};
