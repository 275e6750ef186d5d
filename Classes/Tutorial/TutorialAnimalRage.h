#pragma once

#include "Tutorial/TutorialGuide.h"

// Resumes the battle; the player's fighter at the button's tag starts its rage attack.
class TutorialAnimalRage : public TutorialDialogGuide {
public:
    static TutorialAnimalRage* create();

protected:
    bool readsSenderTag() const override { return true; }
    void act(engine::Ref* sender) override;
};
