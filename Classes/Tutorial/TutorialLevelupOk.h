#pragma once

#include "Tutorial/TutorialGuide.h"

// The second page's level-up OK.
class TutorialLevelupOk : public TutorialTouchGuide {
public:
    static TutorialLevelupOk* create();

protected:
    void act(engine::Ref* sender) override;
};
