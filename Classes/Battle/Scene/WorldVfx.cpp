#include "Battle/Scene/WorldVfx.h"

WorldVfx* WorldVfx::create() { return engine::createAndInit<WorldVfx>(); }

void WorldVfx::tick(float) {}
