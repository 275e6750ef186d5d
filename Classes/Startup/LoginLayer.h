#pragma once
// The login screen: the chosen server's name (label tag 0), the logo (sprite
// tag 50), and the account, server and enter buttons ("accountPress",
// "serverPress", "enterGamePress"). It fetches the server list when set up,
// preselects the last entered or the recommended server, and hands over to
// the start-up machine once the SDK reports a signed-in user. The buttons
// do nothing while the list is awaited.
//
// Ownership: the start-up scene owns the screen (tag 3); the scene pointer
// is not owned. Main thread only.

#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/LayerColor.h"

class InitScene;

class LoginLayer : public engine::LayerColor, public engine::LayoutSelectorResolver {
public:
    enum Tag { kServerNameTag = 0, kLogoTag = 50 };
    static constexpr const char* kLogoPicture = "Logo_SEA_Hobrin.png";

    static LoginLayer* create();
    bool init() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    virtual void enterGamePress(engine::Ref* sender);
    virtual void setupWithInitScene(InitScene* scene);
    void accountPress(engine::Ref* sender);
    void serverPress(engine::Ref* sender);

    void pauseLayer();
    void resumeLayer();
    bool isLayerPaused() const { return _isPaused; }
    bool isWaitingList() const { return _isWaitingList; }
    int getSelectedServerId() const { return _selectedServerId; }

    // Every frame while the server list is awaited.
    void updateConnect(float dt);
    // Every frame after an enter press without an SDK sign-in.
    void update(float dt) override;
    void selectServerID(int id);

    // Tests: the logo and the label as the layout made them.
    static void applyLogo(engine::Node* owner, int tag);

protected:
    void enterSelectedServer(bool forceLocal, bool forceGameCenter);
    // NetManager::setServerByUID, setLastServerUID, saveData.
    void rememberSelectedServer();
    void showServerName(const std::string& name);

    InitScene* _initScene = nullptr;
    bool _isPaused = false;
    bool _isWaitingList = false;
    int _selectedServerId = 0;
};
