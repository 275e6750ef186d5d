#include "Battle/Scene/RetireLayerChallenge.h"

RetireLayerChallenge* RetireLayerChallenge::create() { return engine::createAndInit<RetireLayerChallenge>(); }

bool RetireLayerChallenge::init() { return initWithColor(engine::Color4B(0, 0, 0, 200)); }
