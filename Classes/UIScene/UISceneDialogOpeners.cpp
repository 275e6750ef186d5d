// The hub's openers of dialogs and of the help overlay.

#include <string>

#include "Core/DataManager.h"
#include "Core/Frame/AlertDialog.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/UILayer.h"
#include "GameModes/DualManager.h"
#include "UIScene/HelpLayer.h"
#include "UIScene/HubScreenSetup.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

// Fills the "%s" of a layout name with the UI name, so a name is written once here and resolved
// for the layout set in use. The openers below pass the result straight to the read step.
std::string ui(const char* format) { return LayoutManager::uiFileName(format); }

}  // namespace

// Written out by hand because the base page has to be paused between the preparation and the
// set-up, a step openNamed has no place for.
void UIScene::showNoticeDialog() {
    // The answer is null both when the file cannot be read and when its root is of another class.
    // Returning at once matters: nothing has been paused yet, so there is nothing to undo.
    UILayer* notice = readScreenNamed(ui("Dialog_Notice_%s.uilx"), "NoticeLayer");
    if (!notice) return;
    // The answer is dropped because a plain dialog parks nothing, so there is no "opened over a
    // dialog" flag to pass on.
    prepareScreen(ScreenKind::Dialog);
    // Opened only over a base page, which it pauses too.
    if (UILayer* base = pageWithTag(UI_TAG_BASE_LAYER)) base->pauseLayer();
    // Set-up comes before addScreen, as in the other openers, so the notice is filled in before
    // the scene graph takes it.
    notice->setupWithScene(this);
    addScreen(notice, ScreenKind::Dialog);
}

// A dialog that needs only the scene goes through openNamed, which reads, checks the class name,
// prepares, sets up and adds in that order.
void UIScene::showTotalLoginDialog() { openNamed(ScreenKind::Dialog, "Dialog_TotalBonus_%s.uilx", "TotalBonusLayer"); }

// The lambda holds its arguments by reference. That works because openWith calls it before
// returning and does not store it; a deferred call would find the caller's list gone.
void UIScene::showSellAnimalConfirmDialog(const engine::VariantList& animals, int gold) {
    openWith<ScreenSetupListInt>(ScreenKind::Dialog, ui("Dialog_SellAnimalConfirm_%s.uilx"), "SellAnimalConfirmLayer",
                                 [&](ScreenSetupListInt* s) { s->setupWithScene(this, animals, gold); });
}

// No gold total is handed over here, unlike the animal and equipment sales, hence the interface
// that takes a list alone.
void UIScene::showSellMaterialConfirmDialog(const engine::VariantList& materials) {
    openWith<ScreenSetupList>(ScreenKind::Dialog, ui("Dialog_SellMaterialConfirm_%s.uilx"), "SellMaterialConfirmLayer",
                              [&](ScreenSetupList* s) { s->setupWithScene(this, materials); });
}

// Offers the same set-up interface as the animal sale, so the interface cast alone could not tell
// the two apart. The exact class name does: an animal confirmation in this layout file would be
// logged and refused.
void UIScene::showSellEquipConfirmDialog(const engine::VariantList& equipment, int gold) {
    openWith<ScreenSetupListInt>(ScreenKind::Dialog, ui("Dialog_SellEquipConfirm_%s.uilx"), "SellEquipConfirmLayer",
                                 [&](ScreenSetupListInt* s) { s->setupWithScene(this, equipment, gold); });
}

// The flag is only forwarded to the dialog. It does not change how the dialog is opened, which is
// as a plain one in either case.
void UIScene::showEnergyDialog(bool fromBattle) {
    openWith<ScreenSetupBool>(ScreenKind::Dialog, ui("Dialog_EnergyAlert_%s.uilx"), "EnergyAlertDialog",
                              [&](ScreenSetupBool* s) { s->setupWithScene(this, fromBattle); });
}

void UIScene::showDuelAlertDialog(bool fromBattle) {
    openWith<ScreenSetupBool>(ScreenKind::Dialog, ui("Dialog_DuelTimeAlert_%s.uilx"), "DuelAlertDialog",
                              [&](ScreenSetupBool* s) { s->setupWithScene(this, fromBattle); });
}

void UIScene::showDiamondAlertDialog() {
    openNamed(ScreenKind::Dialog, "Dialog_DiamondAlert_%s.uilx", "DiamondAlertDialog");
}

// The plain alerts: any dialog class, OK and cancel close it.
namespace {

// Used only as the name in the log line. readScreenAs tests with dynamic_cast, so a class derived
// from AlertDialog passes although its own name differs.
constexpr const char* kPlainAlert = "AlertDialog";

}  // namespace

// Defines a whole member function, since the openers differ only in name and file. Each must be
// declared in the class as taking nothing and returning void. The order inside is fixed: a failed
// read returns before prepareScreen, so a bad layout pauses nothing. The kind is fixed too, so an
// alert that opens over another dialog cannot use this and is written out further down.
#define HUB_PLAIN_ALERT(opener, file)                                   \
    void UIScene::opener() {                                            \
        auto* alert = readScreenAs<AlertDialog>(ui(file), kPlainAlert); \
        if (!alert) return;                                             \
        prepareScreen(ScreenKind::Dialog);                              \
        alert->setupWithScene(this);                                    \
        addScreen(alert, ScreenKind::Dialog);                           \
    }

// The file is named separately from the opener because the two need not match:
// showGameCenterUsedDialog reads "Dialog_GameCenterUsedGP_%s.uilx". A further plain alert takes a
// declaration in the class and one line in this list.
HUB_PLAIN_ALERT(showMaxEnergyDialog, "Dialog_MaxEnergyAlert_%s.uilx")
HUB_PLAIN_ALERT(showEnergyFullDialog, "Dialog_EnergyFullAlert_%s.uilx")
HUB_PLAIN_ALERT(showDuelAlertFullDialog, "Dialog_DuelTimeFullAlert_%s.uilx")
HUB_PLAIN_ALERT(showFriendPointAlertDialog, "Dialog_FriendPointAlert_%s.uilx")
HUB_PLAIN_ALERT(showGameCenterUsedDialog, "Dialog_GameCenterUsedGP_%s.uilx")
HUB_PLAIN_ALERT(showMailFullLayer, "Dialog_MailFull_%s.uilx")
HUB_PLAIN_ALERT(showEliteCountDialog, "Dialog_EliteCountAlert_%s.uilx")
HUB_PLAIN_ALERT(showEliteCountFullDialog, "Dialog_EliteCountFullAlert_%s.uilx")
HUB_PLAIN_ALERT(showRiftCoinAlertDialog, "Dialog_RiftCoinAlert_%s.uilx")

#undef HUB_PLAIN_ALERT

// Its own set-up reads the diamonds against the price.
void UIScene::showFriendExpandDialog() {
    openNamed(ScreenKind::Dialog, "Dialog_ExpandFriendList_%s.uilx", "ExpandFriendListDialog");
}

// This class name has no Layer or Dialog ending. The check compares the name, so adding an ending
// for consistency would make the opener refuse its own layout.
void UIScene::showFriendMaxFullLayer() {
    openNamed(ScreenKind::Dialog, "Dialog_FriendListMaxFull_%s.uilx", "FriendListMaxFull");
}

// Chosen over its namesake by argument count: two arguments open a plain dialog, four also carry a
// position and the choice to open over a dialog. The two also call different set-up functions.
void UIScene::showEquipDetailDialogByEquipListID(int listId, int mode) {
    openWith<EquipmentDetailSetup>(ScreenKind::Dialog, ui("Dialog_EquipmentDetail_%s.uilx"), "EquipmentDetailLayer",
                                   [&](EquipmentDetailSetup* s) { s->setupWithScene(this, listId, mode); });
}

void UIScene::showAnimalDetailDialogByListID(int listId, int mode, int panel) {
    openWith<AnimalDetailSetup>(ScreenKind::Dialog, ui("Dialog_AnimalDetail_%s.uilx"), "AnimalDetailLayer",
                                [&](AnimalDetailSetup* s) {
                                    // The panel index goes in before set-up so that it is already
                                    // in place when set-up runs.
                                    s->setCurrentPanelIndex(panel);
                                    s->setupWithScene(this, listId, mode);
                                });
}

// Opens on panel 0: a call with (12, 1) becomes (12, 1, 0).
void UIScene::showAnimalDetailDialogByListID(int listId, int mode) { showAnimalDetailDialogByListID(listId, mode, 0); }

// Shares layout and class with the list-id form but sets no panel index, so the dialog keeps the
// one its class starts with.
void UIScene::showAnimalDetailDialogByFriendDesc(const engine::VariantMap& friendEntry) {
    openWith<AnimalDetailSetup>(ScreenKind::Dialog, ui("Dialog_AnimalDetail_%s.uilx"), "AnimalDetailLayer",
                                [&](AnimalDetailSetup* s) { s->setupWithScene(this, friendEntry); });
}

// Each layout index has its own file, while the class expected at the root is the same for all of
// them.
void UIScene::showSummonEffectLayerByItemTypeList(const engine::VariantList& items, const engine::VariantList& types,
                                                  int summonType, int layoutIndex) {
    // The index is joined in first and the "%s" left for uiFileName: index 2 gives
    // "Dialog_SummonEffectLayer_2_%s.uilx", then the UI name is filled in. The index is not
    // range-checked here; one without a file fails at the read, is logged and opens nothing.
    const std::string file =
        LayoutManager::uiFileName(("Dialog_SummonEffectLayer_" + std::to_string(layoutIndex) + "_%s.uilx").c_str());
    openWith<SummonEffectSetup>(ScreenKind::Dialog, file, "SummonEffectLayer", [&](SummonEffectSetup* s) {
        // The set-up interface is not itself used as a node, so the cast goes across to the node
        // side of the same object. The tag is given here, ahead of addScreen, so the dialog
        // already answers to it during its set-up.
        dynamic_cast<engine::Node*>(s)->setTag(UI_TAG_DIALOG);
        // Stored before set-up, so the summon type is known when the items and types arrive.
        s->setSummonType(summonType);
        s->setupWithScene(this, items, types);
    });
}

void UIScene::showFriendDetailLayer(const engine::VariantMap& friendEntry) {
    openWith<ScreenSetupMap>(ScreenKind::Dialog, ui("Dialog_FriendDetail_%s.uilx"), "FriendDetailLayer",
                             [&](ScreenSetupMap* s) { s->setupWithScene(this, friendEntry); });
}

// Takes the same kind of entry through the same interface as showFriendDetailLayer; only the file
// and the class name separate the two.
void UIScene::showFacebookFriendDetailDialog(const engine::VariantMap& friendEntry) {
    openWith<ScreenSetupMap>(ScreenKind::Dialog, ui("Dialog_FacebookFriendDetail_%s.uilx"),
                             "FacebookFriendDetailDialog",
                             [&](ScreenSetupMap* s) { s->setupWithScene(this, friendEntry); });
}

void UIScene::showInvationDialog(int count) {
    openWith<ScreenSetupInt>(ScreenKind::Dialog, ui("Dialog_InvitationSent_%s.uilx"), "InvitationSentDialog",
                             [&](ScreenSetupInt* s) { s->setupWithScene(this, count); });
}

void UIScene::showMailDeleteLayer(int mailId) {
    openWith<ScreenSetupInt>(ScreenKind::Dialog, ui("Dialog_MailDeleteConfirm_%s.uilx"), "MailDeleteConfirmDialog",
                             [&](ScreenSetupInt* s) { s->setupWithScene(this, mailId); });
}

void UIScene::showMailItemLayer(const engine::VariantMap& mail) {
    openWith<ScreenSetupMap>(ScreenKind::Dialog, ui("Dialog_MailItemLayer_%s.uilx"), "MailItemDialog",
                             [&](ScreenSetupMap* s) { s->setupWithScene(this, mail); });
}

// All three values are plain ints, so swapping two of them would still compile. They are passed on
// in the order received.
void UIScene::showMailSentDialog(int sendType, int first, int second) {
    openWith<ScreenSetupIntIntInt>(ScreenKind::Dialog, ui("Dialog_MailSent_%s.uilx"), "MailSentDialog",
                                   [&](ScreenSetupIntIntInt* s) { s->setupWithScene(this, sendType, first, second); });
}

void UIScene::showDuelPlayerInfoLayer() {
    // Held in a local so that find and end below refer to one and the same map; iterators from two
    // separate copies could not be compared.
    const engine::VariantMap opponent = DualManager::getInstance()->getDuelInfoDesc();
    // Only the presence of the key counts, not its value: an entry of 0 still selects the
    // social-friend layout. The description itself is not passed on, as openNamed gives the dialog
    // nothing but the scene.
    if (opponent.find("serverid") != opponent.end())
        openNamed(ScreenKind::Dialog, "Dialog_DuelPlayerInfo_FD_%s.uilx", "FacebookDuelPlayerInfoLayer");
    else
        openNamed(ScreenKind::Dialog, "Dialog_DuelPlayerInfo_%s.uilx", "DuelPlayerInfoLayer");
}

namespace {

// One class serves all three order dialogs, so the class check cannot notice that, say, the
// equipment layout was put in the animal file.
constexpr const char* kOrderSelect = "WareHouseOrderSelectLayer";

}  // namespace

void UIScene::showAnimalOrderSelectDialog(int current) {
    openWith<OrderSelectSetup>(ScreenKind::Dialog, ui("Dialog_AnimalOrderSelect_%s.uilx"), kOrderSelect,
                               [&](OrderSelectSetup* s) {
                                   // The current order is set first, then the receiver of the
                                   // choice.
                                   s->setupWithScene(this, current);
                                   // The page is looked up at the moment of opening. Only tag 11
                                   // is searched, so a base page at tag 10 never becomes the
                                   // receiver.
                                   s->setOrderDelegate(pageWithTag(UI_TAG_LAYER));
                               });
}

void UIScene::showEquipOrderSelectDialog(int current) {
    openWith<OrderSelectSetup>(ScreenKind::Dialog, ui("Dialog_EquipOrderSelect_%s.uilx"), kOrderSelect,
                               [&](OrderSelectSetup* s) {
                                   s->setupWithScene(this, current);
                                   s->setOrderDelegate(pageWithTag(UI_TAG_LAYER));
                               });
}

void UIScene::showMaterialOrderSelectDialog(int current) {
    openWith<OrderSelectSetup>(ScreenKind::Dialog, ui("Dialog_MaterialOrderSelect_%s.uilx"), kOrderSelect,
                               [&](OrderSelectSetup* s) {
                                   s->setupWithScene(this, current);
                                   s->setOrderDelegate(pageWithTag(UI_TAG_LAYER));
                               });
}

// The set-up takes the builder ahead of the animals, the reverse of this opener's order.
void UIScene::showLeaderSelectLayer(const engine::VariantList& animals, TeamBuilderLayer* builder, int leader,
                                    bool flag) {
    openWith<LeaderSelectSetup>(ScreenKind::Dialog, ui("Dialog_TeamLeader_%s.uilx"), "TeamLeaderSelectLayer",
                                [&](LeaderSelectSetup* s) { s->setupWithScene(this, builder, animals, leader, flag); });
}

// Differs from showLeaderSelectLayer in the layout file alone; class, set-up and argument order
// are the same, so a change to the shared set-up affects both.
void UIScene::showLeaderSelectFriendLayer(const engine::VariantList& animals, TeamBuilderLayer* builder, int leader,
                                          bool flag) {
    openWith<LeaderSelectSetup>(ScreenKind::Dialog, ui("Dialog_TeamLeaderFriend_%s.uilx"), "TeamLeaderSelectLayer",
                                [&](LeaderSelectSetup* s) { s->setupWithScene(this, builder, animals, leader, flag); });
}

void UIScene::showTeamMemberAlert(TeamBuilderLayer* builder) {
    openWith<MemberAlertSetup>(ScreenKind::Dialog, ui("Dialog_MemberFullAlert_%s.uilx"), "TeamMemberFullDialog",
                               [&](MemberAlertSetup* s) { s->setupWithScene(this, builder); });
}

void UIScene::showRiftResetConfirmDialog() {
    openNamed(ScreenKind::Dialog, "Dialog_RiftResetConfirm_%s.uilx", "RiftResetConfirmLayer");
}

// The arguments are reordered for the set-up, which wants the count last: (3, 105, type) arrives
// as (105, type, 3). Count and stage key are both ints, so mixing them up would still compile.
void UIScene::showLackRaidCardDialog(int count, int stageKey, StageType stageType) {
    openWith<LackRaidCardSetup>(ScreenKind::Dialog, ui("Dialog_LackRaidCard_%s.uilx"), "LackRaidCardLayer",
                                [&](LackRaidCardSetup* s) { s->setupWithScene(this, stageKey, stageType, count); });
}

// The stage layer pointer is passed through; the hub keeps no copy of it.
void UIScene::showEliteRefreshDialog(int stageKey, StageLayer* stageLayer) {
    openWith<EliteRefreshSetup>(ScreenKind::Dialog, ui("Dialog_EliteStageRefreshConfirm_%s.uilx"), "EliteStageRefresh",
                                [&](EliteRefreshSetup* s) { s->setupWithScene(this, stageKey, stageLayer); });
}

void UIScene::showMarketRefreshConfrimDialog(int price) {
    openWith<ScreenSetupInt>(ScreenKind::Dialog, ui("Dialog_MarketRefreshConfirm_%s.uilx"),
                             "MarketRefreshConfirmDialog", [&](ScreenSetupInt* s) { s->setupWithScene(this, price); });
}

// The error number is handed on as it is; no value is filtered or translated here, so each one
// opens the dialog.
void UIScene::showMarketAlertDialog(int error) {
    openWith<ScreenSetupInt>(ScreenKind::Dialog, ui("Dialog_MarketError_%s.uilx"), "MarketErrorDialog",
                             [&](ScreenSetupInt* s) { s->setupWithScene(this, error); });
}

void UIScene::showAnimalEvolveResultDialog(int listId) {
    openWith<ScreenSetupInt>(ScreenKind::Dialog, ui("Dialog_AnimalEvolveResult_%s.uilx"), "AnimalEvolveResultDialog",
                             [&](ScreenSetupInt* s) { s->setupWithScene(this, listId); });
}

void UIScene::showAnimalRareUpResultDialog(int listId) {
    openWith<ScreenSetupInt>(ScreenKind::Dialog, ui("Dialog_AnimalRareUpResult_%s.uilx"), "AnimalRareUpResultDialog",
                             [&](ScreenSetupInt* s) { s->setupWithScene(this, listId); });
}

// This and the equipment form below share a file and a class. Both identify their subject by a
// single int, so the set-up functions are told apart by name, not by overload.
void UIScene::showFuseBookResultDialogWithAnimalListID(int listId) {
    openWith<FuseBookResultSetup>(ScreenKind::Dialog, ui("Dialog_FuseBookResult_%s.uilx"), "FuseBookResultDialog",
                                  [&](FuseBookResultSetup* s) { s->setupWithSceneWithAnimalListID(this, listId); });
}

// The same number means a different thing here than in the animal form, and the compiler cannot
// tell the two kinds of list id apart.
void UIScene::showFuseBookResultDialogWithEquipmentListID(int listId) {
    openWith<FuseBookResultSetup>(ScreenKind::Dialog, ui("Dialog_FuseBookResult_%s.uilx"), "FuseBookResultDialog",
                                  [&](FuseBookResultSetup* s) { s->setupWithSceneWithEquipListID(this, listId); });
}

void UIScene::showFacebookAlertDialogWithFacebookFriendLayer(FacebookFriendLayer* friendLayer, int kind) {
    openWith<FacebookAlertSetup>(ScreenKind::Dialog, ui("Dialog_FacebookAlert_%s.uilx"), "FacebookAlertDialog",
                                 [&](FacebookAlertSetup* s) { s->setupWithScene(this, friendLayer, kind); });
}

void UIScene::showRedeemLayer() { openNamed(ScreenKind::Dialog, "Dialog_RedeemLayer_%s.uilx", "RedeemLayer"); }

// Success, failure and an already used code each have their own file and class. The caller chooses
// the opener; no result value is passed.
void UIScene::showRedeemSuccessLayer() {
    openNamed(ScreenKind::Dialog, "Dialog_RedeemSuccess_%s.uilx", "RedeemSuccessLayer");
}

void UIScene::showRedeemFailLayer() { openNamed(ScreenKind::Dialog, "Dialog_RedeemFail_%s.uilx", "RedeemFailLayer"); }
void UIScene::showRedeemUsedLayer() { openNamed(ScreenKind::Dialog, "Dialog_RedeemUsed_%s.uilx", "RedeemUsedLayer"); }

// The trailing false is withOwner, so the layout is read without an owner. The same holds for the
// openers from here to showLanguageConfirmDialog.
void UIScene::showAnimalRecastConfirmDialog(const engine::VariantList& animals) {
    openWith<ScreenSetupList>(
        ScreenKind::Dialog, ui("Dialog_AnimalRecastConfirm_%s.uilx"), "RecastAnimalConfirmDialog",
        [&](ScreenSetupList* s) { s->setupWithScene(this, animals); }, false);
}

void UIScene::showAnimalRecastResultDialog(const engine::VariantList& result) {
    openWith<ScreenSetupList>(
        ScreenKind::Dialog, ui("Dialog_AnimalRecastResult_%s.uilx"), "RecastResultDialog",
        [&](ScreenSetupList* s) { s->setupWithScene(this, result); }, false);
}

// Uses the same file and class as the reward form below, but a set-up that takes neither a friend
// nor a reward.
void UIScene::showFriendAssistRewardDialogLimitState() {
    openWith<FriendAssistRewardSetup>(
        ScreenKind::Dialog, ui("Dialog_FriendAssistReward_%s.uilx"), "FriendAssistRewardDialog",
        [&](FriendAssistRewardSetup* s) { s->setupLimitStateWithScene(this); }, false);
}

void UIScene::showFriendAssistRewardDialogWithFriendUserID(int userId, int reward) {
    openWith<FriendAssistRewardSetup>(
        ScreenKind::Dialog, ui("Dialog_FriendAssistReward_%s.uilx"), "FriendAssistRewardDialog",
        [&](FriendAssistRewardSetup* s) { s->setupWithScene(this, userId, reward); }, false);
}

// The interface requires an int, and this opener has none to offer its callers, so it is fixed at
// 0.
void UIScene::showCustomServiceDialog() {
    openWith<ScreenSetupInt>(
        ScreenKind::Dialog, ui("Dialog_CustomService_%s.uilx"), "CustomServiceDialog",
        [&](ScreenSetupInt* s) { s->setupWithScene(this, 0); }, false);
}

void UIScene::showLanguageSelectDialog() {
    openNamed(ScreenKind::Dialog, "Dialog_LanguageSelect_%s.uilx", "LanguageSelectDialog", false);
}

// Only asks for confirmation: the language number goes to the dialog and nothing is switched here.
void UIScene::showLanguageConfirmDialog(int language) {
    openWith<ScreenSetupInt>(
        ScreenKind::Dialog, ui("Dialog_LanguageChangeConfirm_%s.uilx"), "LanguageChangeConfirmDialog",
        [&](ScreenSetupInt* s) { s->setupWithScene(this, language); }, false);
}

// --- dialogs that may open over a dialog ---

void UIScene::showEquipDetailDialogByEquipID(int equipId, int mode, int listId, bool overDialog) {
    // dialogKind turns the flag into a kind, and openWith gives that one kind to both
    // prepareScreen and addScreen, so the two steps agree. Whether the dialog is flagged as opened
    // over another depends on what prepareScreen answers, not on the flag itself.
    openWith<EquipmentDetailSetup>(
        dialogKind(overDialog), ui("Dialog_EquipmentDetail_%s.uilx"), "EquipmentDetailLayer",
        [&](EquipmentDetailSetup* s) { s->setupWithSceneWithEquipID(this, equipId, mode, listId); });
}

void UIScene::showEquipDetailDialogByEquipListID(int listId, int mode, int position, bool overDialog) {
    openWith<EquipmentDetailSetup>(
        dialogKind(overDialog), ui("Dialog_EquipmentDetail_%s.uilx"), "EquipmentDetailLayer",
        [&](EquipmentDetailSetup* s) { s->setupWithSceneWithListID(this, listId, mode, position); });
}

// A duel description and an animal description have the same C++ type, so passing one to the
// other's opener would compile. The set-up function called is what decides how the list is read.
void UIScene::showAnimalDetailDialogByDuelDesc(const engine::VariantList& desc, bool overDialog) {
    openWith<AnimalDetailSetup>(dialogKind(overDialog), ui("Dialog_AnimalDetail_%s.uilx"), "AnimalDetailLayer",
                                [&](AnimalDetailSetup* s) { s->setupWithSceneWithDuelDesc(this, desc); });
}

void UIScene::showAnimalDetailDialogByAnimalDesc(const engine::VariantList& desc, bool overDialog) {
    openWith<AnimalDetailSetup>(dialogKind(overDialog), ui("Dialog_AnimalDetail_%s.uilx"), "AnimalDetailLayer",
                                [&](AnimalDetailSetup* s) { s->setupWithSceneWithPreviewAnimalDesc(this, desc); });
}

// openNamed answers null when the layout is refused, but that answer is dropped: a caller cannot
// tell from this opener whether a dialog appeared.
void UIScene::showGoldExchangeDialog(bool overDialog) {
    openNamed(dialogKind(overDialog), "Dialog_GoldExchange_%s.uilx", "GoldExchangeDialog");
}

void UIScene::showFeatExchangeDialog(bool overDialog) {
    openNamed(dialogKind(overDialog), "Dialog_FeatExchange_%s.uilx", "FeatExchangeDialog");
}

void UIScene::showSkillPointExchangeDialog(bool overDialog) {
    openNamed(dialogKind(overDialog), "Dialog_SkillPointExchange_%s.uilx", "SkillPointExchangeDialog");
}

// Takes a list id, where the next opener takes a material id. Both are ints, and each goes to its
// own set-up function with 0 as the last argument.
void UIScene::showMaterialDetailDialog(int listId, bool overDialog) {
    openWith<MaterialDetailSetup>(dialogKind(overDialog), ui("Dialog_MaterialDetail_%s.uilx"), "MaterialDetailDialog",
                                  [&](MaterialDetailSetup* s) { s->setupWithSceneWithListID(this, listId, 0); });
}

void UIScene::showMaterialDetailDialogWithMaterialID(int materialId, bool overDialog) {
    openWith<MaterialDetailSetup>(dialogKind(overDialog), ui("Dialog_MaterialDetail_%s.uilx"), "MaterialDetailDialog",
                                  [&](MaterialDetailSetup* s) { s->setupWithSceneWithMatID(this, materialId, 0); });
}

// --- dialogs always over a dialog ---

void UIScene::showExchangeAlertDialog(const std::string& vipPropName, int count) {
    // The kind is fixed instead of coming from dialogKind, so callers have no say in whether an
    // open dialog is parked.
    openWith<ScreenSetupStringInt>(ScreenKind::DialogOverDialog, ui("Dialog_ExchangeAlert_%s.uilx"),
                                   "ExchangeAlertDialog",
                                   [&](ScreenSetupStringInt* s) { s->setupWithScene(this, vipPropName, count); });
}

// A plain alert like those in the macro list, but written out because it needs the other kind and
// has to use the answer of prepareScreen.
void UIScene::showAnimalLevelAlertDialog() {
    auto* alert = readScreenAs<AlertDialog>(ui("Dialog_AnimalLevelAlert_%s.uilx"), kPlainAlert);
    if (!alert) return;
    // True only when a dialog was really parked. It must be kept, because the alert has to be told
    // whether there is one to go back to.
    const bool fromDialog = prepareScreen(ScreenKind::DialogOverDialog);
    alert->setupWithScene(this);
    // Follows the order of openWith: set up, then flag, then add.
    alert->setFromDialog(fromDialog);
    addScreen(alert, ScreenKind::DialogOverDialog);
}

void UIScene::showMaterialDialog(int first, int second, int third, int fourth) {
    // For example, (7, 2, 5, 1) reaches the set-up as (2, 7, 5, 1). Putting the names back in
    // order in the lambda would change what the dialog receives.
    openWith<MaterialDetailSetup>(
        ScreenKind::DialogOverDialog, ui("Dialog_MaterialDetail_%s.uilx"), "MaterialDetailDialog",
        [&](MaterialDetailSetup* s) { s->setupWithScene(this, second, first, third, fourth); });
}

// --- dialogs that show nothing ---

void UIScene::showFriendExpentDialog() {}
// The parameters are unnamed because nothing reads them. A call loads no layout and pauses or
// parks nothing, so the stack stays as it was.
void UIScene::showTeamDetailLayer(const engine::VariantList&, int, bool, const engine::VariantMap&) {}
void UIScene::showTeamLeaderAlert(TeamBuilderLayer*) {}
void UIScene::showTeamFriendAlert(TeamBuilderLayer*) {}
void UIScene::showRecastAnimalConfirmDialog(int) {}
void UIScene::showFuseBookResultDialogWithMaterialID(int, int) {}

// --- help overlay ---

void UIScene::showHelpLayer(const std::string& key) {
    // The key names a layout beside the others, never a path.
    if (key.empty() || key.find('/') != std::string::npos || key.find("..") != std::string::npos) {
        // Refuses an empty key, "a/b" and "a..b", while a single dot as in "a.b" passes. A help
        // page already open stays up, since the removal comes later.
        ENGINE_WARN("hub: no help page for key \"%s\"", key.c_str());
        return;
    }
    // Joined by hand instead of through uiFileName, so a "%s" inside the key is not filled in
    // here. With the UI name X, the key "Arena" gives "Arena_X.uilx".
    const std::string file = key + "_" + DataManager::getInstance()->getUIName() + ".uilx";
    auto* help = readScreenAs<HelpLayer>(file, "HelpLayer");
    if (!help) return;
    // Done only after the new page was read and checked, so a failed read leaves the old help
    // showing. It also keeps two pages from sharing the help tag.
    removeChildByTag(UI_TAG_HELP);
    // Given before addChild, so the page knows its scene by the time it joins it.
    help->setUIScene(this);
    // Added directly, without prepareScreen or addScreen: the help overlay stays outside the page
    // and dialog stack.
    addChild(help, kHelpZ, UI_TAG_HELP);
}

// Removing the child is enough, because opening the overlay paused nothing that would now have to
// be resumed.
void UIScene::stopHelpLayer() { removeChildByTag(UI_TAG_HELP, true); }
