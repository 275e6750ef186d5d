#pragma once

#include "Tutorial/TutorialGuide.h"

// The inventory shows the animal fuse books.
class TutorialFuseLabel : public TutorialTouchGuide {
public:
    static TutorialFuseLabel* create();

protected:
    void act(engine::Ref* sender) override;
};
