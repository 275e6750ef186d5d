#include "Battle/Effects/TurnBuffParalyze.h"

TurnBuffParalyze* TurnBuffParalyze::create() { return engine::createAndInit<TurnBuffParalyze>(); }
