#pragma once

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
