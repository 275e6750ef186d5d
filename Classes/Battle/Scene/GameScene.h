#pragma once
// The scene every battle runs in. The scene switch creates it; prepareScene
// starts a staged loading, one loader at a time (display, background, world),
// each stage waiting until its loader calls loadingLayerEnd. It hosts the
// world of the running mode, shows the victory and defeat pads and hands
// over to the result scene, a fresh battle scene or the hub. The running mode
// is the first of adventure, duel, rift, challenge whose record runs.
//
// Children and z: background -1, world 0, display 1, retire dialog and
// challenge help 3, instant shop 5 (tag 12), loading screen 10, pads and fail
// guide 100 (the victory pad has tag 999).
//
// Ownership: the scene owns its layers as children; the layer pointers are
// not extra references. The keyboard listener is retained until shut-down.
// Main thread only.

#include <string>

#include "Core/Frame/BattleScene.h"
#include "UIScene/StoreOverlayHost.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/layout/LayoutSelectorResolver.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/KeyCode.h"
#include "engine/scene/Scene.h"

namespace engine {
class Event;
class Node;
}  // namespace engine
class BackgroundLayer;
class GameLayer;
class HUDLayer;
class LoadingLayerBattle;

class GameScene : public engine::Scene,
                  public engine::LayoutSelectorResolver,
                  public BattleScene,
                  public StoreOverlayHost {
public:
    static constexpr int kBackgroundZ = -1;
    static constexpr int kWorldZ = 0;
    static constexpr int kHudZ = 1;
    static constexpr int kRetireZ = 3;
    static constexpr int kShopZ = 5;
    static constexpr int kShopTag = 12;
    static constexpr int kLoadingZ = 10;
    static constexpr int kPadZ = 100;
    static constexpr int kWinPadTag = 999;
    static constexpr int kLastLoadingStep = 3;

    static const char* const kSpriteSheets[6];

    static GameScene* create();
    ~GameScene() override;

    void prepareScene() override;
    void shutDownScene() override;

    // --- virtual operations, in slot order
    virtual engine::Node* getDebugLayer() const { return _debugLayer; }
    virtual void setDebugLayer(engine::Node* layer) { _debugLayer = layer; }
    virtual GameLayer* getGameLayer() const { return _gameLayer; }
    virtual void setGameLayer(GameLayer* layer) { _gameLayer = layer; }
    virtual BackgroundLayer* getBackgroundLayer() const { return _backgroundLayer; }
    virtual void setBackgroundLayer(BackgroundLayer* layer) { _backgroundLayer = layer; }
    virtual HUDLayer* getHUDLayer() const { return _hudLayer; }
    virtual void setHUDLayer(HUDLayer* layer) { _hudLayer = layer; }
    virtual engine::Node* getRetireLayer() const { return _retireLayer; }
    virtual void setRetireLayer(engine::Node* layer) { _retireLayer = layer; }
    // A slot nothing fills.
    virtual engine::Node* getExtraLayer() const { return nullptr; }
    virtual void setExtraLayer(engine::Node*) {}
    virtual LoadingLayerBattle* getLoadingLayerBattle() const { return _loadingLayer; }
    virtual void setLoadingLayerBattle(LoadingLayerBattle* layer) { _loadingLayer = layer; }
    // The loader started by the current stage is done: the next stage.
    virtual void loadingLayerEnd();
    virtual void updateLoading(float dt);
    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

    // --- loading
    bool checkLoadingState() override;
    int getLoadingStep() const { return _loadingStep; }
    bool isLoadingBusy() const { return _busy; }

    // --- the end of the battle
    void playWin();
    void playLose();
    void PadWinOver(engine::Node* node);
    void PadLoseOver(engine::Node* node);
    void playWinSound(engine::Node* node);
    void playClearSound(engine::Node* node);
    void playLoseSound(engine::Node* node);
    void updateReseting(float dt);
    bool isWinLose();

    // --- pause, retire, overlays
    void pauseGame();
    void resumeGame();
    bool isGamePaused() const { return _paused; }
    void pauseGameLayer();
    void resumeGameLayer();
    void startRetireLayer();
    void retireGame();
    void backFromRetire();
    void playBgRageStart();
    void playBgRageEnd();
    void showFailGuide();
    void showChallengeHelp();
    void showInstantShop(const engine::VariantMap& data);
    void removeInstantShop() override;
    void debugMenuToggle();

protected:
    // The world of the running mode, or null when none runs.
    virtual GameLayer* createWorld();

private:
    void onKeyReleased(engine::KeyCode key, engine::Event* event);
    // Reads a layout (its one %s the UI name) with this scene as owner; null
    // logged.
    engine::Node* readLayout(const std::string& fileName);
    std::string backgroundFileName(int variant);
    // Hides the loading screen and stops the update that ran it.
    void endLoading(const char* updateKey);

    int _loadingStep = 0;
    bool _busy = false;
    bool _paused = false;
    engine::Node* _debugLayer = nullptr;
    GameLayer* _gameLayer = nullptr;
    BackgroundLayer* _backgroundLayer = nullptr;
    HUDLayer* _hudLayer = nullptr;
    engine::Node* _retireLayer = nullptr;
    LoadingLayerBattle* _loadingLayer = nullptr;
    engine::RefPtr<engine::EventListenerKeyboard> _keyboardListener;
    bool _deferredLogout = false;
};
