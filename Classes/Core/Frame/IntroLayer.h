#pragma once
// The root of the intro layout. Its timeline calls "playLogoSE" (the logo
// sound) and, at its end, "animOver" (on to the start-up scene); the layer
// resolves only those two names, and only for itself as target.
//
// Ownership: owned by the intro scene.

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/Layer.h"

class IntroLayer : public engine::Layer, public engine::LayoutSelectorResolver {
public:
    static constexpr const char* kLogoSound = "SE_logo.mp3";

    static IntroLayer* create();

    void playLogoSE(engine::Node* node);
    void animOver(engine::Node* node);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;
};
