#include "Battle/Scene/RetireLayerDuel.h"

RetireLayerDuel* RetireLayerDuel::create() { return engine::createAndInit<RetireLayerDuel>(); }
