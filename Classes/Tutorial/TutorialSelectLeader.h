#pragma once

#include "Tutorial/TutorialGuide.h"

// The leader picker's child at the button's tag is chosen, or the picker closes.
class TutorialSelectLeader : public TutorialTouchGuide {
public:
    static TutorialSelectLeader* create();

protected:
    bool readsSenderTag() const override { return true; }
    void act(engine::Ref* sender) override;
};
