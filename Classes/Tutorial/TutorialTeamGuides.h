#pragma once
// The click guides of the battle preparation: team builders, the leader picker, challenges, the stage pop-up and the
// world map. Each is a tutorial page whose layout names it; see TutorialGuide.

#include "Tutorial/TutorialGuide.h"
#include "engine/layout/LayoutMemberVariableAssigner.h"

// The team builder's icon at the sorted position "animalSortID" is pressed.
class TutorialAddAnimal : public TutorialDialogGuide, public engine::LayoutMemberVariableAssigner {
public:
    static TutorialAddAnimal* create();
    bool onAssignCustomProperty(engine::Ref* target, const std::string& name, const engine::Variant& value) override;
    int getAnimalSortID() const { return _animalSortID; }

protected:
    void act(engine::Ref* sender) override;

private:
    int _animalSortID = 0;
};

// Closes first, then the team builder's battle button.
class TutorialEnterLevel : public TutorialTouchGuide {
public:
    static TutorialEnterLevel* create();
    void limitPress(engine::Ref* sender) override;
};

// The team builder's leader button.
class TutorialLeaderIcon : public TutorialTouchGuide {
public:
    static TutorialLeaderIcon* create();

protected:
    void act(engine::Ref* sender) override;
};

// The team builder's icon at the sorted position of the button's tag is pressed.
class TutorialSelectFriend : public TutorialDialogGuide {
public:
    static TutorialSelectFriend* create();

protected:
    bool readsSenderTag() const override { return true; }
    void act(engine::Ref* sender) override;
};

// The leader picker's child at the button's tag is chosen, or the picker closes.
class TutorialSelectLeader : public TutorialTouchGuide {
public:
    static TutorialSelectLeader* create();

protected:
    bool readsSenderTag() const override { return true; }
    void act(engine::Ref* sender) override;
};

// The challenge cell of the button's tag is pressed.
class TutorialClickChallengeLevel : public TutorialTouchGuide {
public:
    static TutorialClickChallengeLevel* create();

protected:
    bool readsSenderTag() const override { return true; }
    void act(engine::Ref* sender) override;
};

// Closes the challenges.
class TutorialCloseCampfire : public TutorialTouchGuide {
public:
    static TutorialCloseCampfire* create();

protected:
    void act(engine::Ref* sender) override;
};

// The stage pop-up's battle button.
class TutorialClickLevelPadGo : public TutorialTouchGuide {
public:
    static TutorialClickLevelPadGo* create();

protected:
    void act(engine::Ref* sender) override;
};

// Stage button 0 of the current world page.
class TutorialStage0 : public TutorialTouchGuide {
public:
    static TutorialStage0* create();

protected:
    void act(engine::Ref* sender) override;
};

// Stage button 1 of the current world page.
class TutorialStage1 : public TutorialTouchGuide {
public:
    static TutorialStage1* create();

protected:
    void act(engine::Ref* sender) override;
};
