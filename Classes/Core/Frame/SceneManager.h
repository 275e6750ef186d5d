#pragma once
// The one place that changes the engine's running scene, and the system
// overlays shown above whatever scene is current (fatal error, connecting,
// server full, message, achievement and daily-quest banners, animal cards).
//
// Ownership: a process-wide node reached through getInstance(); never added
// to a scene, never destroyed. NowScene is not owned: the director owns the
// running scene, and NowScene is the scene last handed to it. Overlays are
// children of NowScene and go with it. Factories, hooks and the registered
// reply waits are not owned. Main thread only.
//
// The later scenes are built through factories so that each scene's own
// module registers it: until the start-up scene registers, a placeholder
// start-up scene is used; without a hub, battle or result factory the
// switch to that scene is logged and skipped.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "Core/Singleton.h"
#include "Network/MsgCatalogue.h"
#include "Network/NetSceneEvents.h"
#include "engine/base/Variant.h"
#include "engine/scene/Node.h"

namespace engine {
class Scene;
}
class GameModeHooks;
class HubScene;

class SceneManager : public engine::Node, public Singleton<SceneManager>, public NetSceneEvents {
public:
    // Overlay tags and z-orders on NowScene.
    static constexpr int kNetConnectTag = 9999;
    static constexpr int kAchievementIndicatorTag = 9998;
    static constexpr int kQuestIndicatorTag = 9997;
    static constexpr int kSystemDialogZ = 100000;
    static constexpr int kAchievementIndicatorZ = 10001;
    static constexpr int kQuestIndicatorZ = 10002;
    static constexpr int kAnimalCardZ = 10000;

    using SceneFactory = std::function<engine::Scene*()>;
    using HubSceneFactory = std::function<HubScene*()>;
    using ResultSceneFactory = std::function<engine::Scene*(int resultType, bool victory)>;
    using RaidResultSceneFactory =
        std::function<engine::Scene*(const engine::VariantList& results, int stageType, int value)>;

    // Creates the manager and registers it as the network facade's scene events.
    static SceneManager* getInstance();

    // --- factories (empty restores the default) ---
    void setStartupSceneFactory(SceneFactory factory);
    void setHubSceneFactory(HubSceneFactory factory);
    void setBattleSceneFactory(SceneFactory factory);
    void setResultSceneFactory(ResultSceneFactory factory);
    void setRaidResultSceneFactory(RaidResultSceneFactory factory);
    // Null restores the stand-in (see GameModeHooks.h).
    void setGameModeHooks(GameModeHooks* hooks);

    // --- scene switch ---
    void runIntroScene();
    void changeScene(engine::Scene* scene);
    void changeInitScene();
    // reload: the start-up scene only reloads the player state (language change).
    void changeInitScene(bool reload);
    void startGame();
    void changeBattleScene();
    void changeResultScene(int resultType, bool victory);
    void changeRaidResultScene(const engine::VariantList& results, int stageType, int value);
    void changeUISceneFromResult(int resultType);
    void changeUISceneFromRaidResult(int stageKey, int stageType);
    // Called by the hub scene from prepareScene while this is its delegate.
    void scenePrepared();
    // The page after a battle result / after a sweep result.
    void UiScene(HubScene* scene, int resultType);
    void UiScene(HubScene* scene, int stageKey, int stageType);
    bool needGameReset();
    bool isInitScene();
    void checkVideoPlayerState();
    void playMailNotify() override;
    void playFriendNotify() override;
    void checkQuestRedDot() override;
    void updateNavigatorState() override;

    // --- system overlays ---
    void startFatalError(FatalDialogState state, int number) override;
    void showNetConnect() override;
    void endNetConnect() override;
    void showPlayerExceedLayer();
    void showFacebookAlertLayer(const std::string& text);
    bool showAchievementIndicator(int achievement, int value);
    bool showQuestIndicator(int quest);
    // The card layer (owned by NowScene), or null when it cannot be built.
    engine::Node* showAnimalCardLayer(const engine::VariantList& animals);
    engine::Node* showAnimalCardLayerWithAnimalDesc(int animalId, int a, int b);

    // --- replies a screen waits for (the reset test counts these) ---
    // One entry per waiter; a second add replaces the waiter's id and
    // ticket (the facade's, 0 for a poll by id alone).
    void addReplyWait(const void* waiter, _MsgEnum id, uint32_t ticket = 0);
    void removeReplyWait(const void* waiter);
    std::size_t replyWaitCount() const { return _replyWaits.size(); }

    // --- accessors ---
    virtual engine::Scene* getNowScene() const { return _nowScene; }
    virtual void setNowScene(engine::Scene* scene) { _nowScene = scene; }
    virtual bool getIsFromResult() const { return _isFromResult; }
    virtual void setIsFromResult(bool value) { _isFromResult = value; }
    virtual int getM_ResultType() const { return _resultType; }
    virtual void setM_ResultType(int value) { _resultType = value; }
    virtual bool getNeedShowNotice() const { return _needShowNotice; }
    virtual void setNeedShowNotice(bool value) { _needShowNotice = value; }
    virtual bool getNeedShowBonus() const { return _needShowBonus; }
    virtual void setNeedShowBonus(bool value) { _needShowBonus = value; }
    virtual bool getCanLocalNotify() const { return _canLocalNotify; }
    virtual void setCanLocalNotify(bool value) { _canLocalNotify = value; }
    virtual int getRaidStageID() const { return _raidStageID; }
    virtual void setRaidStageID(int value) { _raidStageID = value; }
    virtual int getRaidStageType() const { return _raidStageType; }
    virtual void setRaidStageType(int value) { _raidStageType = value; }

private:
    friend class Singleton<SceneManager>;
    class StandInGameModes;

    SceneManager();
    ~SceneManager() override;
    GameModeHooks& modes();
    HubScene* hubScene() const;
    // Reads an overlay layout (the format's %s is the UI name); null logged.
    engine::Node* readOverlay(const char* format, engine::Ref* owner);
    void returnToHub(int resultType, int stageKey, int stageType);

    engine::Scene* _nowScene = nullptr;
    bool _isFromResult = false;
    int _resultType = -1;
    bool _needShowNotice = true;
    bool _needShowBonus = true;
    bool _canLocalNotify = false;
    int _raidStageID = -1;
    int _raidStageType = -1;

    SceneFactory _startupFactory;
    HubSceneFactory _hubFactory;
    SceneFactory _battleFactory;
    ResultSceneFactory _resultFactory;
    RaidResultSceneFactory _raidResultFactory;
    GameModeHooks* _modes = nullptr;
    GameModeHooks* _standInModes = nullptr;  // owned
    std::map<const void*, std::pair<_MsgEnum, uint32_t>> _replyWaits;
};
