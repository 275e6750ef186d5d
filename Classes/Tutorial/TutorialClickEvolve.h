#pragma once

#include "Tutorial/TutorialGuide.h"

// The animal detail's star-up.
class TutorialClickEvolve : public TutorialDialogGuide {
public:
    static TutorialClickEvolve* create();

protected:
    void act(engine::Ref* sender) override;
};
