#include "Battle/Scene/GameLayerRift.h"

GameLayerRift* GameLayerRift::create() { return engine::createAndInit<GameLayerRift>(); }
