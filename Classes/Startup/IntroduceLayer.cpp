#include "Startup/IntroduceLayer.h"

#include "Startup/InitScene.h"

IntroduceLayer* IntroduceLayer::create() { return engine::createAndInit<IntroduceLayer>(); }

bool IntroduceLayer::init() { return engine::LayerColor::initWithColor(engine::Color4B(0, 0, 0, 255)); }

engine::MenuHandler IntroduceLayer::onResolveMenuItemSelector(engine::Ref* target, const std::string& name) {
    if (target == this && name == "okPress") return [this](engine::Ref* sender) { okPress(sender); };
    return {};
}

void IntroduceLayer::okPress(engine::Ref*) {
    if (_initScene) _initScene->showEnterNameLayer();
}
