/*
 * Supplies the factory through which the layout loader makes this layer.
 */
#include "Startup/PrepareLayer.h"

PrepareLayer* PrepareLayer::create() { return engine::createAndInit<PrepareLayer>(); }
