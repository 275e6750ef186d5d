#pragma once

#include "Tutorial/TutorialGuide.h"

// Resumes the battle; the player's fighter at the button's tag attacks once.
class TutorialAnimalAttack : public TutorialDialogGuide {
public:
    static TutorialAnimalAttack* create();

protected:
    bool readsSenderTag() const override { return true; }
    void act(engine::Ref* sender) override;
};
