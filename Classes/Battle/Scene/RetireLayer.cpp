#include "Battle/Scene/RetireLayer.h"

RetireLayer* RetireLayer::create() { return engine::createAndInit<RetireLayer>(); }

bool RetireLayer::init() { return initWithColor(engine::Color4B(0, 0, 0, 200)); }
