#pragma once
// The introduction shown to a new player; its button ("okPress") opens the
// name entry.
//
// Ownership: the start-up scene owns it (tag 2); the scene is not owned.

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

class InitScene;

class IntroduceLayer : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    static IntroduceLayer* create();
    bool init() override;

    void setupWithScene(InitScene* scene) { _initScene = scene; }
    void okPress(engine::Ref* sender);
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    InitScene* _initScene = nullptr;
};
