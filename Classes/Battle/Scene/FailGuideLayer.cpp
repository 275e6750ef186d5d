#include "Battle/Scene/FailGuideLayer.h"

FailGuideLayer* FailGuideLayer::create() { return engine::createAndInit<FailGuideLayer>(); }

void FailGuideLayer::setupGuide() { _setUp = true; }
