#pragma once
// The click guides of the battle: they resume it and make a fighter act.
// Each is a tutorial page whose layout names it; see TutorialGuide.

#include "Tutorial/TutorialGuide.h"

// Resumes the battle; the player's fighter at the button's tag attacks once.
class TutorialAnimalAttack : public TutorialDialogGuide {
public:
    static TutorialAnimalAttack* create();

protected:
    bool readsSenderTag() const override { return true; }
    void act(engine::Ref* sender) override;
};

// Resumes the battle; the player's fighter at the button's tag starts its rage attack.
class TutorialAnimalRage : public TutorialDialogGuide {
public:
    static TutorialAnimalRage* create();

protected:
    bool readsSenderTag() const override { return true; }
    void act(engine::Ref* sender) override;
};

// Resumes the battle.
class TutorialRagePress : public TutorialTouchGuide {
public:
    static TutorialRagePress* create();

protected:
    void act(engine::Ref* sender) override;
};
