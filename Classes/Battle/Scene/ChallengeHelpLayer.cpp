#include "Battle/Scene/ChallengeHelpLayer.h"

ChallengeHelpLayer* ChallengeHelpLayer::create() { return engine::createAndInit<ChallengeHelpLayer>(); }

bool ChallengeHelpLayer::init() { return initWithColor(engine::Color4B(0, 0, 0, 200)); }
