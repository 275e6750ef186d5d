#pragma once

#include "Tutorial/TutorialGuide.h"

// The dialog's OK (the rare-up result).
class TutorialRareUpOK : public TutorialTouchGuide {
public:
    static TutorialRareUpOK* create();

protected:
    void act(engine::Ref* sender) override;
};
