#include "Battle/Scene/GameLayerDual.h"

GameLayerDual* GameLayerDual::create() { return engine::createAndInit<GameLayerDual>(); }
