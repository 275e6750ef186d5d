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
// Openers read the screen's layout and check its root class before they
// prepare anything: a file that cannot be read, or a root of another class
// (a screen not built yet), is logged and leaves the stack as it was.
// Screens whose classes this build does not know by type are recognised by
// their class name and set up through UILayer::setupWithScene; those whose
// setup takes more arguments are refused until their class is built.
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
class FacebookFriendLayer;
class StageLayer;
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
    void showInstantShop(UILayer* caller) override;
    void showPrivilegeShop(UILayer* caller) override;
    void removeInstantShop();

    // --- base pages (tag 10, z 0) ---
    void showHomeLayer() override;
    void showBattleBaseLayer() override;
    void showMagicLayer();
    // Kinds 0 to 3; any other kind does nothing.
    void showSummonLayer(int kind);
    void showSoicalLayer();
    void showShopLayer();
    void showDuelLayer();
    void showEmptyDuelLayer() override;
    // --- pages (tag 11, z 0) ---
    void showAchievementLayer();
    void showDailyQuestLayer();
    void showMailLayer(bool fromTop);
    void showMailDisplayLayer(const engine::VariantMap& mail);
    void showMailWriteLayer(int sendType, int userId);
    void showMailWriteLayer(int sendType, int userId, int mailId);
    void showMailWriteLayer(int sendType, const engine::VariantMap& mail);
    void showMailFriendSelectLayer(int friendType);
    void showMailFriendSelectLayer();
    void showFriendLayer(bool unused, int friendType);
    void showFriendLayer(bool unused);
    void showFriendSearchLayer(int mode);
    void showWareHouseAnimalLayer();
    void showWareHouseEquipLayer();
    void showWareHouseMaterialLayer(bool unused);
    void showSummonResultLayerByItemTypeList(const engine::VariantList& items, const engine::VariantList& types,
                                             int summonType);
    void showBattleLayer(int world) override;
    void showBattleLayerWithFocusStageID(int world, int focusStage);
    void showEliteBattleLayer(int world) override;
    void showEliteBattleLayerWithFocusStageID(int world, int focusStage);
    // The stage pop-up: (current world, stage, 0, normal) and (current world
    // - 100, stage, 0, elite).
    void showAdvStageLayer(int stage) override;
    void showEliteStageLayer(int stage) override;
    void showMaterialStageLayer(int kind, int level) override;
    void showEventStageLayer(int stage, int level) override;
    void showMaterialStageBaseLayer(int listTag) override;
    void showRiftLayer() override;
    void showArenaLayer() override;
    void showLeagueLayer();
    void showLeagueInfoLayer();
    void showRecordLayer();
    void showOptionSystemLayer();
    void showOptionAccountLayer();
    void showOptionNotificationLayer();
    // --- covering pages (tag 11, z 101, the navigator paused) ---
    void showChallengeLayer() override;
    void showBlackMarketLayer();
    void showRiftMarketLayer() override;
    void showWareHouseEquipmentTargetLayer(int listId, int position);
    void showTeamBuildPVELayer(int stageKey, StageType stageType, int team, int animalTypeLimit);
    void showTeamBuildRiftLayer() override;
    void showDuelConfirmLayer(int duelUserId);
    // --- dialogs (tag 101, z 101) ---
    void showNoticeDialog();
    void showTotalLoginDialog();
    void showSellAnimalConfirmDialog(const engine::VariantList& animals, int gold);
    void showSellMaterialConfirmDialog(const engine::VariantList& materials);
    void showSellEquipConfirmDialog(const engine::VariantList& equipment, int gold);
    void showEnergyDialog(bool fromBattle) override;
    void showDuelAlertDialog(bool fromBattle);
    void showDiamondAlertDialog();
    void showMaxEnergyDialog();
    void showEnergyFullDialog();
    void showDuelAlertFullDialog();
    void showFriendPointAlertDialog();
    void showGameCenterUsedDialog();
    void showFriendExpandDialog();
    void showMailFullLayer();
    void showEliteCountDialog() override;
    void showEliteCountFullDialog() override;
    void showRiftCoinAlertDialog();
    void showFriendMaxFullLayer();
    void showEquipDetailDialogByEquipListID(int listId, int mode);
    void showAnimalDetailDialogByListID(int listId, int mode, int panel);
    void showAnimalDetailDialogByListID(int listId, int mode);
    void showAnimalDetailDialogByFriendDesc(const engine::VariantMap& friendEntry);
    void showSummonEffectLayerByItemTypeList(const engine::VariantList& items, const engine::VariantList& types,
                                             int summonType, int layoutIndex);
    void showFriendDetailLayer(const engine::VariantMap& friendEntry);
    void showFacebookFriendDetailDialog(const engine::VariantMap& friendEntry);
    void showInvationDialog(int count);
    void showMailDeleteLayer(int mailId);
    void showMailItemLayer(const engine::VariantMap& mail);
    void showMailSentDialog(int sendType, int first, int second);
    // The social-friend variant exactly when the opponent has "serverid".
    void showDuelPlayerInfoLayer();
    // The page (tag 11) receives the chosen order.
    void showAnimalOrderSelectDialog(int current);
    void showEquipOrderSelectDialog(int current);
    void showMaterialOrderSelectDialog(int current);
    void showLeaderSelectLayer(const engine::VariantList& animals, TeamBuilderLayer* builder, int leader, bool flag);
    void showLeaderSelectFriendLayer(const engine::VariantList& animals, TeamBuilderLayer* builder, int leader,
                                     bool flag);
    void showTeamMemberAlert(TeamBuilderLayer* builder);
    void showRiftResetConfirmDialog() override;
    void showLackRaidCardDialog(int count, int stageKey, StageType stageType) override;
    void showEliteRefreshDialog(int stageKey, StageLayer* stageLayer) override;
    void showMarketRefreshConfrimDialog(int price);
    void showMarketAlertDialog(int error);
    void showAnimalEvolveResultDialog(int listId);
    void showAnimalRareUpResultDialog(int listId);
    void showFuseBookResultDialogWithAnimalListID(int listId);
    void showFuseBookResultDialogWithEquipmentListID(int listId);
    void showFacebookAlertDialogWithFacebookFriendLayer(FacebookFriendLayer* friendLayer, int kind);
    void showRedeemLayer();
    void showRedeemSuccessLayer();
    void showRedeemFailLayer();
    void showRedeemUsedLayer();
    void showAnimalRecastConfirmDialog(const engine::VariantList& animals);
    void showAnimalRecastResultDialog(const engine::VariantList& result);
    void showFriendAssistRewardDialogLimitState();
    void showFriendAssistRewardDialogWithFriendUserID(int userId, int reward);
    void showCustomServiceDialog();
    void showLanguageSelectDialog();
    void showLanguageConfirmDialog(int language);
    // --- dialogs that may open over a dialog (true parks the open one; with
    // none open they open as plain dialogs) ---
    void showEquipDetailDialogByEquipID(int equipId, int mode, int listId, bool overDialog) override;
    void showEquipDetailDialogByEquipListID(int listId, int mode, int position, bool overDialog);
    void showAnimalDetailDialogByDuelDesc(const engine::VariantList& desc, bool overDialog);
    void showAnimalDetailDialogByAnimalDesc(const engine::VariantList& desc, bool overDialog);
    void showGoldExchangeDialog(bool overDialog);
    void showFeatExchangeDialog(bool overDialog);
    void showSkillPointExchangeDialog(bool overDialog);
    void showMaterialDetailDialog(int listId, bool overDialog);
    void showMaterialDetailDialogWithMaterialID(int materialId, bool overDialog) override;
    // --- dialogs always over a dialog ---
    void showExchangeAlertDialog(const std::string& vipPropName, int count) override;
    void showAnimalLevelAlertDialog();
    // The dialog is set up with the first two arguments swapped.
    void showMaterialDialog(int first, int second, int third, int fourth);
    // --- openers that show nothing ---
    void showFriendExpentDialog();
    void showTeamDetailLayer(const engine::VariantList& team, int leader, bool flag,
                             const engine::VariantMap& friendEntry);
    void showTeamLeaderAlert(TeamBuilderLayer* builder);
    void showTeamFriendAlert(TeamBuilderLayer* builder);
    void showRecastAnimalConfirmDialog(int listId);
    void showFuseBookResultDialogWithMaterialID(int materialId, int count);
    void showWareHouseAnimalTargetLayer(int listId);
    // Plain pages (PlainPageLayer) whose close button goes back home.
    void showAnimalFullAlert(bool unused);
    void showEquipFullAlert(bool unused);
    void showFuseBookLayer(int unused);
    // --- help overlay (tag 103, z 103; nothing below is paused) ---
    void showHelpLayer(const std::string& key) override;
    void stopHelpLayer();

    // Generic forms for pages that need no more than setupWithScene: a base
    // page, page, covering page or dialog from its layout file ("%s" is the
    // UI name). Null, with the stack unchanged, when the file cannot be read
    // or its root is not a page.
    UILayer* showBaseLayerFromFile(const char* format);
    UILayer* showLayerFromFile(const char* format, bool coversNavigator);
    UILayer* showDialogFromFile(const char* format, bool overDialog);

    // --- refreshes (UISceneRefreshes.cpp) ---
    // The navigator's badges and the home page's quest mark; with rebuild,
    // an open achievements page is built again.
    void checkNewAchievementIcon(bool rebuild) override;
    // An open daily-quest page's list and badges, and the home page's mark.
    void checkDailyQuestLayer() override;
    // The navigator's badges and the social page's mail badge.
    void checkNewMailIcon();
    void checkFreeSummonIcon();
    void checkFuseAvailableIcon();
    void updateNavigatorState() override;
    // A new-mail push: the badges, then an idle and running mailbox again.
    void playMailNotify() override;
    // A friend push: an open friend list's rows.
    void playFriendNotify() override;
    // 0 home, 1 battle base, 2 duel, 3 summon, 5 social; 4 any other or none.
    int getCurrentBaseLayerIndex() const;
    // The world map at tag 11 lifts its dimming.
    void unDarkBattleLayer();
    // The animal detail dialog at tag 101 closes through its close button.
    void closeAnimalDetailDialog();

    // The unqualified name of the node's class ("ArenaLayer"), by which the
    // hub knows screens of classes it cannot name in code.
    static std::string classNameOf(const engine::Node& node);

    // Parked dialogs, the most recent last.
    std::size_t getParkedDialogCount() const { return _parkedDialogs.size(); }
    engine::EventListenerKeyboard* getKeyboardListener() const { return _keyboardListener.get(); }

    // The sprite sheets prepareScene loads, in order.
    static const char* const kSpriteSheets[9];

protected:
    UIScene() = default;

    enum class ScreenKind { BasePage, Page, CoveringPage, Dialog, DialogOverDialog };

private:
    // Opener steps (UISceneOpeners.cpp). The read comes first: null, logged,
    // when the file cannot be read (withOwner false reads without an owner).
    engine::Node* readScreen(const std::string& fileName, bool withOwner = true);
    // The root of the file when it is a T; null, logged, otherwise.
    template <class T>
    T* readScreenAs(const std::string& fileName, const char* className, bool withOwner = true);
    // The root's set-up interface when the root is a page of the named class
    // (or, with exactName false, of any class) offering Setup.
    template <class Setup>
    Setup* readSetup(const std::string& fileName, const char* className, bool exactName = true, bool withOwner = true);
    // Read and check, prepare, call(setup), flag a dialog opened over a
    // dialog, add.
    template <class Setup, class Call>
    void openWith(ScreenKind kind, const std::string& fileName, const char* className, Call call,
                  bool withOwner = true);
    void logWrongRoot(const std::string& fileName, const char* className) const;
    static bool isScreen(engine::Node* node);
    static void markFromDialog(engine::Node* node, bool fromDialog);
    // A page of a class this build knows only by name.
    UILayer* readScreenNamed(const std::string& fileName, const char* className, bool withOwner = true);
    // The preparation step of the kind; a dialog over a dialog with none open
    // prepares as a plain dialog and answers false.
    bool prepareScreen(ScreenKind kind);
    void addScreen(engine::Node* screen, ScreenKind kind);
    // Read by name, prepare, setupWithScene, add.
    UILayer* openNamed(ScreenKind kind, const char* format, const char* className, bool withOwner = true);
    // A dialog whose last argument asks to open over the open dialog.
    ScreenKind dialogKind(bool overDialog) const;
    void openPlainPage(const char* format);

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

template <class T>
T* UIScene::readScreenAs(const std::string& fileName, const char* className, bool withOwner) {
    engine::Node* root = readScreen(fileName, withOwner);
    if (!root) return nullptr;
    T* screen = dynamic_cast<T*>(root);
    if (!screen) logWrongRoot(fileName, className);
    return screen;
}

template <class Setup>
Setup* UIScene::readSetup(const std::string& fileName, const char* className, bool exactName, bool withOwner) {
    engine::Node* root = readScreen(fileName, withOwner);
    if (!root) return nullptr;
    auto* setup = dynamic_cast<Setup*>(root);
    if (!setup || !isScreen(root) || (exactName && classNameOf(*root) != className)) {
        logWrongRoot(fileName, className);
        return nullptr;
    }
    return setup;
}

template <class Setup, class Call>
void UIScene::openWith(ScreenKind kind, const std::string& fileName, const char* className, Call call, bool withOwner) {
    Setup* setup = readSetup<Setup>(fileName, className, true, withOwner);
    if (!setup) return;
    const bool fromDialog = prepareScreen(kind);
    call(setup);
    auto* node = dynamic_cast<engine::Node*>(setup);
    markFromDialog(node, fromDialog);
    addScreen(node, kind);
}
