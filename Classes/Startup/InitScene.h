#pragma once
// The title scene: the login screen, the server list over it, then the
// loading screen with the start-up machine, and the screens the machine
// opens (maintenance, application update, introduction, name entry). It also
// answers the back key while the game is at the title. Every return to the
// title builds a new one through the scene switch.
//
// Children by tag: 0 the machine, 2 introduction or name entry, 3 login
// screen, 4 server list (z 1). The loading and notice screens carry no tag
// of the scene; the maintenance and update screens remove tags 0 and 1.
//
// Ownership: the scene owns its children; it keeps no pointer to them and
// finds them by tag. The keyboard listener is held by the event dispatcher
// from prepareScene until shutDownScene. Main thread only.

#include <string>

#include "Core/Frame/StartupScene.h"
#include "engine/base/Ref.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/KeyCode.h"
#include "engine/scene/Scene.h"

namespace engine {
class Event;
}
class InitNode;
class LoginLayer;

class InitScene : public engine::Scene, public StartupScene {
public:
    enum Tag { kMachineTag = 0, kLoadingTag = 1, kIntroTag = 2, kLoginTag = 3, kServerListTag = 4 };

    static InitScene* create();
    static InitScene* node() { return create(); }
    ~InitScene() override;

    void prepareScene() override;
    void shutDownScene() override;

    void showLoginLayer();
    void showServerLayer();
    void closeServerLayer();
    void showInitLoadingLayer(bool forceLocal, bool forceGameCenter);
    void showMaintainLayer();
    void showUpateLayer(const std::string& url);
    void showIntroduceLayer();
    void showEnterNameLayer();
    void nameEntered(const std::string& name);
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // StartupScene
    void setReEnter(bool reEnter) override { _reloadPlayer = reEnter; }
    bool getReEnter() const override { return _reloadPlayer; }
    bool needReset() override;

    // The machine (tag 0) or null.
    InitNode* getInitNode() const;
    LoginLayer* getLoginLayer() const;

    // Reads a start-up layout ("%s" is the UI name) with this scene as owner;
    // null (logged) when the read fails.
    engine::Node* readLayout(const char* format);
    // The three-text exit question of the host's engine activity.
    static void askHostToExit();

private:
    // Retained: the dispatcher may drop it first (a director reset).
    engine::RefPtr<engine::EventListenerKeyboard> _keyboardListener;
    bool _reloadPlayer = false;
};
