#include "Battle/Scene/GameLayerChallenge.h"

GameLayerChallenge* GameLayerChallenge::create() { return engine::createAndInit<GameLayerChallenge>(); }
