#pragma once

#include "Tutorial/TutorialGuide.h"

// Opens the system options.
class TutorialClickSystem : public TutorialTouchGuide {
public:
    static TutorialClickSystem* create();

protected:
    void act(engine::Ref* sender) override;
};
