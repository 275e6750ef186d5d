#pragma once
// The hub: the scene that holds every out-of-battle page and dialog, with the
// page and dialog stack and the back key.
//
// Children by tag (z): 1 navigator (100), 10 base page (0), 11 page (0, or
// 101 for covering pages), 101 dialog (101), 102 store overlay (102), 103
// help (103), 145 tutorial page. Opening a page pauses the base page;
// opening a dialog pauses the page and the navigator; a dialog opened over a
// dialog parks the first one (the parked stack retains it) until the second
// closes; the store overlay pauses whatever ran and resumes only that.
//
// Pages of later subsystems are opened through the layout registry by their
// file names; a page whose class is not registered yet is logged and not
// shown.
//
// Ownership: the scene owns its children through the scene graph and the
// parked dialogs through the stack; the navigator and prepare-delegate
// pointers are not owned. The keyboard listener is held by the event
// dispatcher from prepareScene until shutDownScene. Main thread only.

#include <string>

#include "Core/Frame/HubScene.h"
#include "GameModes/StageType.h"
#include "engine/base/Ref.h"
#include "engine/base/Variant.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/KeyCode.h"

namespace engine {
class Event;
}
class AlertDialog;
class TeamBuilderLayer;
class UILayer;

enum UISceneTag {
    UI_TAG_NAVIGATOR = 1,
    UI_TAG_BASE_LAYER = 10,
    UI_TAG_LAYER = 11,
    UI_TAG_DIALOG = 101,
    UI_TAG_STORE = 102,
    UI_TAG_HELP = 103,
    UI_TAG_TUTORIAL = 145,
};

class UIScene : public HubScene {
public:
    static constexpr int kNavigatorZ = 100;
    static constexpr int kDialogZ = 101;
    static constexpr int kStoreZ = 102;
    static constexpr int kHelpZ = 103;

    static UIScene* create();
    ~UIScene() override;

    void prepareScene() override;
    void shutDownScene() override;
    void update(float dt) override;
    void onKeyReleased(engine::KeyCode key, engine::Event* event);

    // The top bar (tag 1), null until prepareScene read it.
    engine::Node* getNavLayer() const { return _navLayer; }
    void setNavLayer(engine::Node* navigator) { _navLayer = navigator; }

    // --- preparation ---
    void prepareShowBaseLayer();
    void prepareShowLayer();
    void showDialogPrepare();
    void showDialogPrepareNoDelete();
    // --- clearing ---
    void removeAllLayer();
    void removeAllLayerBut(int tag);
    // --- closing and going back ---
    void returnFromDialog() override;
    void returnFromDialogToDialog() override;
    void returnHomeLayer();
    void returnBattleLayer();
    void returnMagicLayer();
    void returnSoicalLayer();
    // A fresh duel base page when the page is the arena (by its class name),
    // otherwise as returnHomeLayer.
    void returnDuelLayer();
    void pauseCurrentLayer() override;
    void resumeCurrentLayer() override;
    // --- store overlay ---
    void showInstantShop(UILayer* caller);
    void showPrivilegeShop(UILayer* caller);
    void removeInstantShop();

    // --- openers reachable today ---
    void showHomeLayer() override;
    void showBattleBaseLayer() override;
    void showDuelLayer();
    void showEmptyDuelLayer() override;
    void showArenaLayer() override;
    void showRiftLayer() override;
    void showChallengeLayer() override;
    void showNoticeDialog();
    void showTotalLoginDialog();
    void showHelpLayer(const std::string& key) override;
    // A base page, page, covering page or dialog from its layout file
    // ("%s" is the UI name) set up with setupWithScene; null when the file
    // cannot be read, and then what the preparation paused runs again.
    UILayer* showBaseLayerFromFile(const char* format);
    UILayer* showLayerFromFile(const char* format, bool coversNavigator);
    UILayer* showDialogFromFile(const char* format, bool overDialog);

    // --- team builders (UISceneTeamOpeners.cpp) ---
    // A covering page: the stage builder of a stage key, over the paused
    // navigator.
    void showTeamBuildPVELayer(int stageKey, StageType type, int teamNumber, int animalTypeLimit);
    // The duel builder for an opponent.
    void showDuelConfirmLayer(int userID);
    void showLeaderSelectLayer(engine::VariantList members, TeamBuilderLayer* builder, int leader, bool withFriend);
    void showLeaderSelectFriendLayer(engine::VariantList members, TeamBuilderLayer* builder, int leader,
                                     bool withFriend);
    void showTeamMemberAlert(TeamBuilderLayer* builder);
    // Screens the builders reach whose classes come with later screens:
    // logged, nothing changes.
    void showAnimalOrderSelectDialog(int sortType);
    void showAnimalDetailDialogByListID(int listID, int mode);
    void showAnimalDetailDialogByFriendDesc(const engine::VariantMap& desc);
    void showMaterialStageLayer(int stage, int level);
    void showEventStageLayer(int stage, int level);

    // --- PvP openers (UISceneOpenersPvp.cpp) ---
    void showLeagueLayer();
    void showLeagueInfoLayer();
    void showRecordLayer();
    void showDuelAlertDialog(bool noTimesLeft);
    void showDuelAlertFullDialog();
    // The social variant when the duel record's description has "serverid".
    void showDuelPlayerInfoLayer();
    // The read-only animal detail over the open dialog, which it parks.
    void showAnimalDetailDialogByDuelDesc(const engine::VariantList& animalDesc, bool readOnly);
    // The limit alert comes with the exchange screens: nothing is shown or
    // paused yet.
    void showExchangeAlertDialog(const std::string& propName, int uses);

    // --- refresh hooks ---
    void checkNewAchievementIcon(bool rebuild) override;
    void checkDailyQuestLayer() override;
    void updateNavigatorState() override;
    void playMailNotify() override;
    void playFriendNotify() override;

    // Parked dialogs, the most recent last.
    std::size_t getParkedDialogCount() const { return _parkedDialogs.size(); }
    engine::EventListenerKeyboard* getKeyboardListener() const { return _keyboardListener.get(); }

    // The sprite sheets prepareScene loads, in order.
    static const char* const kSpriteSheets[9];

protected:
    UIScene() = default;

private:
    UILayer* pageWithTag(int tag) const;
    AlertDialog* openDialog() const;
    void pauseNode(engine::Node* node);
    void resumeNode(engine::Node* node);
    void hideNavigatorDetail();
    engine::Node* readLayout(const std::string& fileName);

    engine::Node* _navLayer = nullptr;
    bool _storeNavRunning = false;
    bool _storeBaseRunning = false;
    bool _storeLayerRunning = false;
    bool _storeDialogRunning = false;
    engine::RefVector<AlertDialog> _parkedDialogs;
    // Retained: the dispatcher may drop it first (a director reset).
    engine::RefPtr<engine::EventListenerKeyboard> _keyboardListener;
};
