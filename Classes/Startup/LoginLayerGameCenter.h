#pragma once
// The games-service variant of the login screen: when a local player exists
// on the selected server and the games-service account has none there, the
// enter button stops at "arrange_choose" and "okPress" / "cancelPress" decide
// (they differ only in the flags handed to the start-up scene).
//
// Ownership as LoginLayer.

#include "Startup/LoginLayer.h"

class LoginLayerGameCenter : public LoginLayer {
public:
    static LoginLayerGameCenter* create();

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    void enterGamePress(engine::Ref* sender) override;
    void setupWithInitScene(InitScene* scene) override;
    void okPress(engine::Ref* sender);
    void cancelPress(engine::Ref* sender);
};
