#pragma once
// What the scene switch, the system overlays and the screen bases ask of the
// hub scene. The hub scene class derives from this and overrides what it
// offers; the defaults do nothing, so a hub without a page yet still runs.
//
// Tags on the hub: 1 navigator, 10 base page, 11 second page, 101 dialog,
// 102 store overlay, 103 help layer. Pages and dialogs hold a HubScene
// pointer without owning it (the scene owns them). Main thread only.

#include <string>

#include "GameModes/StageType.h"
#include "engine/scene/Scene.h"

class SceneManager;
class UILayer;
class StageLayer;

class HubScene : public engine::Scene {
public:
    // Stores the object whose scenePrepared runs from prepareScene (null clears).
    virtual void setScenePrepareDelegate(SceneManager* delegate) { _prepareDelegate = delegate; }
    SceneManager* getScenePrepareDelegate() const { return _prepareDelegate; }

    // Pause / resume the page with tag 11 while no dialog is open.
    virtual void pauseCurrentLayer() {}
    virtual void resumeCurrentLayer() {}

    // Base pages (tag 10).
    virtual void showHomeLayer() {}
    virtual void showBattleBaseLayer() {}
    virtual void showEmptyDuelLayer() {}
    // Second pages (tag 11).
    virtual void showBattleLayer(int /*world*/) {}
    virtual void showEliteBattleLayer(int /*eliteWorld*/) {}
    virtual void showAdvStageLayer(int /*stageKey*/) {}
    virtual void showEliteStageLayer(int /*stageKey*/) {}
    virtual void showMaterialStageBaseLayer(int /*listTag*/) {}
    virtual void showArenaLayer() {}
    virtual void showRiftLayer() {}
    virtual void showChallengeLayer() {}
    // The stage pop-up of a material kind or an event stage, and level.
    virtual void showMaterialStageLayer(int /*kind*/, int /*level*/) {}
    virtual void showEventStageLayer(int /*eventStage*/, int /*level*/) {}
    virtual void showTeamBuildRiftLayer() {}
    virtual void showRiftMarketLayer() {}
    // Dialogs (tag 101).
    virtual void showEquipDetailDialogByEquipID(int /*equipListId*/, int, int, bool) {}
    virtual void showMaterialDetailDialogWithMaterialID(int /*materialId*/, bool /*keepOpenDialog*/) {}
    virtual void showEnergyDialog(bool /*fromStage*/) {}
    virtual void showEliteCountDialog() {}
    virtual void showEliteCountFullDialog() {}
    virtual void showRiftResetConfirmDialog() {}
    // The missing-cards dialog for count runs of the stage.
    virtual void showLackRaidCardDialog(int /*count*/, int /*stageKey*/, StageType /*stageType*/) {}
    // The elite-attempt purchase for the stage; the pop-up (not owned) is
    // told the new count.
    virtual void showEliteRefreshDialog(int /*stageKey*/, StageLayer* /*stagePopUp*/) {}
    // Over the open dialog: the daily limit of that VIP column is reached.
    virtual void showExchangeAlertDialog(const std::string& /*vipPropName*/, int /*count*/) {}
    // The store overlay; caller's updateIAPBack runs when it closes.
    virtual void showInstantShop(UILayer* /*caller*/) {}
    virtual void showPrivilegeShop(UILayer* /*caller*/) {}
    virtual void returnFromDialog() {}
    virtual void returnFromDialogToDialog() {}
    // Help layer (tag 103) for a help key.
    virtual void showHelpLayer(const std::string& /*key*/) {}

    // Badges and refreshes.
    virtual void checkDailyQuestLayer() {}
    virtual void checkNewAchievementIcon(bool /*rebuild*/) {}
    // updateAllState on the navigator (tag 1).
    virtual void updateNavigatorState() {}
    virtual void playMailNotify() {}
    virtual void playFriendNotify() {}

protected:
    SceneManager* _prepareDelegate = nullptr;
};
