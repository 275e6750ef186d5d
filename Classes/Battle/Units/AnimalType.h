#pragma once
// The class of a fighter kind ("AnimalType" of its description row). It
// decides the type advantage of incoming hits and is counted per side in the
// group values of the modes.

enum AnimalType : int {
    ANIMAL_TYPE_ASSAULT = 0,
    ANIMAL_TYPE_GUARD = 1,
    ANIMAL_TYPE_SKIRMISHER = 2,
};
