#pragma once
// The leader-skill row: the leader skill of the animal's star, two lines
// of description. Children: 0 icon, 2 name, 3 star picture.
//
// Ownership: the skill panel owns the row. Main thread only.

#include "UIScene/Collection/AnimalSkillTouchItem.h"

class AnimalLeaderSkillItem : public AnimalSkillTouchItem {
public:
    static AnimalLeaderSkillItem* create();

    void setupWithAnimalID(int animalID, int star);
    std::string getSkillDescOf(int line) const override;
};
