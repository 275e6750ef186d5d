#include "Battle/Scene/AnimalActionButton.h"

AnimalActionButton* AnimalActionButton::create() { return engine::createAndInit<AnimalActionButton>(); }
