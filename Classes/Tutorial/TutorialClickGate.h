#pragma once

#include "Tutorial/TutorialGuide.h"

// The summon hub page's summon button.
class TutorialClickGate : public TutorialTouchGuide {
public:
    static TutorialClickGate* create();

protected:
    void act(engine::Ref* sender) override;
};
