#pragma once

#include "Tutorial/TutorialGuide.h"

// The inventory's fuse of book 0.
class TutorialFuseButton : public TutorialTouchGuide {
public:
    static TutorialFuseButton* create();

protected:
    void act(engine::Ref* sender) override;
};
