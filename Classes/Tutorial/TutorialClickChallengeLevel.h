#pragma once

#include "Tutorial/TutorialGuide.h"

// The challenge cell of the button's tag is pressed.
class TutorialClickChallengeLevel : public TutorialTouchGuide {
public:
    static TutorialClickChallengeLevel* create();

protected:
    bool readsSenderTag() const override { return true; }
    void act(engine::Ref* sender) override;
};
