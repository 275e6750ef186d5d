#pragma once

#include "Tutorial/TutorialGuide.h"

// The team builder's icon at the sorted position of the button's tag is pressed.
class TutorialSelectFriend : public TutorialDialogGuide {
public:
    static TutorialSelectFriend* create();

protected:
    bool readsSenderTag() const override { return true; }
    void act(engine::Ref* sender) override;
};
