#include "Core/Widgets/LeaderSelectItemAnimal.h"

LeaderSelectItemAnimal* LeaderSelectItemAnimal::create() { return engine::createAndInit<LeaderSelectItemAnimal>(); }
