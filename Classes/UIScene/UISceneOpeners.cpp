// The hub's openers of base pages, pages and covering pages, and the steps
// every opener shares.

#include <string>

#include "Core/AccountManager.h"
#include "Core/DataManager.h"
#include "Core/Frame/AlertDialog.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/UILayer.h"
#include "UIScene/BattleGroup/BattleBaseLayer.h"
#include "UIScene/BattleGroup/BattleLayer.h"
#include "UIScene/BattleGroup/StageLayer.h"
#include "UIScene/HubScreenSetup.h"
#include "UIScene/PlainPageLayer.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

// Taken off the current world before an elite stage page is set up: a current world of 103 reaches
// the page as 3.
constexpr int kEliteWorldOffset = 100;

// "Layer_BattleLayer_%d_%s.uilx" with the number and the UI name.
std::string numberedFileName(const char* prefix, int number, const char* suffix) {
    // The number is joined in first and the %s is left for uiFileName to fill. With 3 as the
    // number, the prefix and suffix of the battle map give "Layer_BattleLayer_3_%s.uilx". The
    // joined string is a temporary that lives until the call returns, so its c_str() stays valid
    // throughout.
    return LayoutManager::uiFileName((std::string(prefix) + std::to_string(number) + suffix).c_str());
}

}  // namespace

// --- shared steps ---

engine::Node* UIScene::readScreen(const std::string& fileName, bool withOwner) {
    // With withOwner the scene itself is passed to the reader as owner, otherwise null. A failed
    // read is logged here, so callers only need to return on null.
    engine::Node* root = LayoutManager::readNodeGraph(fileName, withOwner ? this : nullptr);
    if (!root) ENGINE_WARN("hub: %s cannot be read; nothing opened", fileName.c_str());
    return root;
}

// Only logs. The caller still has to leave before it prepares the scene, or the old page would be
// disturbed for a screen that never opens.
void UIScene::logWrongRoot(const std::string& fileName, const char* className) const {
    ENGINE_WARN("hub: the root of %s is not a %s; nothing opened", fileName.c_str(), className);
}

// Tests the run-time type, so a null node gives false.
bool UIScene::isScreen(engine::Node* node) { return dynamic_cast<UILayer*>(node) != nullptr; }

// A node that is not an AlertDialog, or a null one, is left alone without a message.
void UIScene::markFromDialog(engine::Node* node, bool fromDialog) {
    if (auto* dialog = dynamic_cast<AlertDialog*>(node)) dialog->setFromDialog(fromDialog);
}

// Checks both the C++ type and the class name of the root. The name test catches a layout whose
// root is some other UILayer, which the cast alone would let through. Null means the reason has
// already been logged.
UILayer* UIScene::readScreenNamed(const std::string& fileName, const char* className, bool withOwner) {
    engine::Node* root = readScreen(fileName, withOwner);
    if (!root) return nullptr;
    auto* screen = dynamic_cast<UILayer*>(root);
    // The cast result is tested first, but classNameOf works on root, which is known to be
    // non-null at this point.
    if (!screen || classNameOf(*root) != className) {
        logWrongRoot(fileName, className);
        return nullptr;
    }
    return screen;
}

// Only states the caller's wish. prepareScreen still falls back to a plain dialog when none is
// open.
UIScene::ScreenKind UIScene::dialogKind(bool overDialog) const {
    return overDialog ? ScreenKind::DialogOverDialog : ScreenKind::Dialog;
}

// Makes room for a screen of the given kind and must be followed by addScreen with the same kind.
// Call it only once the new screen has been read and checked, because it changes what the scene
// shows. The result is true only when an open dialog was kept under the new one; openers of
// dialogs pass it on to setFromDialog.
bool UIScene::prepareScreen(ScreenKind kind) {
    switch (kind) {
        case ScreenKind::BasePage:
            prepareShowBaseLayer();
            return false;
        case ScreenKind::Page:
            prepareShowLayer();
            return false;
        case ScreenKind::CoveringPage:
            prepareShowLayer();
            // A covering page is added at the height of a dialog, above the pages at height 0, so
            // the navigator is paused while it is up. An ordinary page leaves the navigator
            // running.
            pauseNode(_navLayer);
            return false;
        case ScreenKind::Dialog:
            showDialogPrepare();
            return false;
        case ScreenKind::DialogOverDialog:
            // With no dialog to park it is a plain dialog.
            if (!openDialog()) {
                // Returning false matters as much as the preparation: the new dialog must not be
                // marked as coming from another one when there was none.
                showDialogPrepare();
                return false;
            }
            showDialogPrepareNoDelete();
            return true;
    }
    // Reached only if kind holds a value outside the enumerators, as each case above returns.
    return false;
}

// Second half of the pair with prepareScreen: the kind decides height and tag. Base pages and
// pages sit at height 0 under different tags. A covering page shares the height of a dialog but
// keeps the tag of a page, so a lookup by tag still finds it as a page.
void UIScene::addScreen(engine::Node* screen, ScreenKind kind) {
    switch (kind) {
        case ScreenKind::BasePage:
            addChild(screen, 0, UI_TAG_BASE_LAYER);
            return;
        case ScreenKind::Page:
            addChild(screen, 0, UI_TAG_LAYER);
            return;
        case ScreenKind::CoveringPage:
            addChild(screen, kDialogZ, UI_TAG_LAYER);
            return;
        case ScreenKind::Dialog:
        case ScreenKind::DialogOverDialog:
            addChild(screen, kDialogZ, UI_TAG_DIALOG);
            return;
    }
}

// The common path for screens whose set-up needs nothing but the scene. The order is read, check,
// prepare, set up, mark, add. On null nothing in the scene has changed, since reading and checking
// come before prepareScreen.
UILayer* UIScene::openNamed(ScreenKind kind, const char* format, const char* className, bool withOwner) {
    UILayer* screen = readScreenNamed(LayoutManager::uiFileName(format), className, withOwner);
    if (!screen) return nullptr;
    // For the page kinds this is false; only a dialog laid over another gives true.
    const bool fromDialog = prepareScreen(kind);
    screen->setupWithScene(this);
    // The cast lets one function serve pages and dialogs: for a page it yields null and the flag
    // is dropped.
    if (auto* dialog = dynamic_cast<AlertDialog*>(screen)) dialog->setFromDialog(fromDialog);
    addScreen(screen, kind);
    return screen;
}

// Opens a layout whose root is the plain page class, for screens without a class of their own. It
// follows the same order as openNamed, always as an ordinary page.
void UIScene::openPlainPage(const char* format) {
    const std::string file = LayoutManager::uiFileName(format);
    auto* page = readScreenAs<PlainPageLayer>(file, "PlainPageLayer");
    if (!page) return;
    prepareScreen(ScreenKind::Page);
    page->setupWithScene(this);
    addScreen(page, ScreenKind::Page);
}

// --- generic forms ---

UILayer* UIScene::showBaseLayerFromFile(const char* format) {
    // A cast of null gives null, so the one check below covers both an unreadable file and a root
    // of the wrong type. Only the unreadable file is logged; a root that is no UILayer returns
    // null silently. The class name is not compared, as the caller gives none.
    auto* page = dynamic_cast<UILayer*>(readScreen(LayoutManager::uiFileName(format)));
    if (!page) return nullptr;
    prepareScreen(ScreenKind::BasePage);
    page->setupWithScene(this);
    addScreen(page, ScreenKind::BasePage);
    return page;
}

UILayer* UIScene::showLayerFromFile(const char* format, bool coversNavigator) {
    auto* page = dynamic_cast<UILayer*>(readScreen(LayoutManager::uiFileName(format)));
    if (!page) return nullptr;
    // Kept in one variable because prepareScreen and addScreen must agree: preparing as a page but
    // adding as a covering one would leave the navigator running beneath it.
    const ScreenKind kind = coversNavigator ? ScreenKind::CoveringPage : ScreenKind::Page;
    prepareScreen(kind);
    page->setupWithScene(this);
    addScreen(page, kind);
    return page;
}

// Asks for an AlertDialog, not just a UILayer, because the dialog must take the flag below. Any
// other root gives null and leaves the scene as it was.
UILayer* UIScene::showDialogFromFile(const char* format, bool overDialog) {
    auto* dialog = dynamic_cast<AlertDialog*>(readScreen(LayoutManager::uiFileName(format)));
    if (!dialog) return nullptr;
    const ScreenKind kind = dialogKind(overDialog);
    const bool fromDialog = prepareScreen(kind);
    dialog->setupWithScene(this);
    // Uses the answer of prepareScreen and not overDialog: with overDialog true but no dialog
    // open, the flag is false.
    dialog->setFromDialog(fromDialog);
    addScreen(dialog, kind);
    return dialog;
}

// --- base pages ---

void UIScene::showHomeLayer() { openNamed(ScreenKind::BasePage, "Layer_HomeLayer_%s.uilx", "HomeLayer"); }

// Cannot go through openNamed, because the page has to send its own message between set-up and
// being added.
void UIScene::showBattleBaseLayer() {
    auto* page =
        readScreenAs<BattleBaseLayer>(LayoutManager::uiFileName("Layer_BattleBaseLayer_%s.uilx"), "BattleBaseLayer");
    if (!page) return;
    prepareScreen(ScreenKind::BasePage);
    page->setupWithScene(this);
    // addScreen sets this tag as well, but only after the message goes out. Setting it here means
    // the page already carries the tag when sendExploreStepMessage runs.
    page->setTag(UI_TAG_BASE_LAYER);
    page->sendExploreStepMessage();
    addScreen(page, ScreenKind::BasePage);
}

// Opens the same layout and class as showSummonLayer(0), and in addition has the page send its
// summon message before it is added.
void UIScene::showMagicLayer() {
    auto* summon = readSetup<SummonLayerSetup>(LayoutManager::uiFileName("Layer_SummonDiamondLayer_%s.uilx"),
                                               "SummonDiamondLayer");
    if (!summon) return;
    prepareScreen(ScreenKind::BasePage);
    summon->setupWithScene(this, 0);
    summon->sendSummonMessage();
    // summon points to a set-up interface and not to a node, so it is cast across to the node of
    // the same object before it can be added. The other openers that use readSetup do the same.
    addScreen(dynamic_cast<engine::Node*>(summon), ScreenKind::BasePage);
}

void UIScene::showSummonLayer(int kind) {
    // The two tables run in parallel and are indexed by kind, so a new entry must go into both at
    // the same place and the range check must grow with them. Kind 2, for instance, reads the VIP
    // layout and expects SummonVipLayer.
    static const char* const kFiles[4] = {"Layer_SummonDiamondLayer_%s.uilx", "Layer_SummonGoldLayer_%s.uilx",
                                          "Layer_SummonVipLayer_%s.uilx", "Layer_SummonEventLayer_%s.uilx"};
    static const char* const kClasses[4] = {"SummonDiamondLayer", "SummonGoldLayer", "SummonVipLayer",
                                            "SummonEventLayer"};
    // Tested before the tables are used, since a negative or larger kind would read outside them.
    // A bad kind changes nothing in the scene.
    if (kind < 0 || kind > 3) {
        ENGINE_WARN("hub: no summon page of kind %d", kind);
        return;
    }
    auto* summon = readSetup<SummonLayerSetup>(LayoutManager::uiFileName(kFiles[kind]), kClasses[kind]);
    if (!summon) return;
    prepareScreen(ScreenKind::BasePage);
    summon->setupWithScene(this, kind);
    addScreen(dynamic_cast<engine::Node*>(summon), ScreenKind::BasePage);
}

// The class string is spelled differently from the file name. readScreenNamed compares the text
// exactly, so correcting the spelling here alone would make the page refuse to open.
void UIScene::showSoicalLayer() { openNamed(ScreenKind::BasePage, "Layer_SocialLayer_%s.uilx", "SoicalLayer"); }
void UIScene::showShopLayer() { openNamed(ScreenKind::BasePage, "Layer_ShopLayer_%s.uilx", "ShopLayer"); }
void UIScene::showDuelLayer() { openNamed(ScreenKind::BasePage, "Layer_DuelLayer_%s.uilx", "DuelLayer"); }

// Reads the same layout and class as showDuelLayer; only the set-up call differs.
void UIScene::showEmptyDuelLayer() {
    auto* duel = readSetup<DuelLayerEmptySetup>(LayoutManager::uiFileName("Layer_DuelLayer_%s.uilx"), "DuelLayer");
    if (!duel) return;
    prepareScreen(ScreenKind::BasePage);
    duel->setupEmptyWitScene(this);
    addScreen(dynamic_cast<engine::Node*>(duel), ScreenKind::BasePage);
}

// --- pages ---

void UIScene::showAchievementLayer() {
    openNamed(ScreenKind::Page, "Layer_AchievementLayer_%s.uilx", "AchievementLayer");
}

void UIScene::showDailyQuestLayer() { openNamed(ScreenKind::Page, "Layer_DailyQuestLayer_%s.uilx", "DailyQuestLayer"); }

// The list opens at the top, rate 0, when fromTop is set, and otherwise at the rate held by the
// account manager.
void UIScene::showMailLayer(bool fromTop) {
    auto* mail = readSetup<ScreenSetupFloat>(LayoutManager::uiFileName("Layer_MailLayer_%s.uilx"), "MailLayer");
    if (!mail) return;
    prepareScreen(ScreenKind::Page);
    // Added first: the list's set-up scrolls inside the running page.
    addScreen(dynamic_cast<engine::Node*>(mail), ScreenKind::Page);
    // Must stay after addScreen. The rate is read before the set-up runs, as it is one of its
    // arguments.
    mail->setupWithScene(this, fromTop ? 0.0f : AccountManager::sharedAccountManager()->getMailListRate());
    // Comes last, once the page is in the scene; a failed read returns earlier and leaves the icon
    // alone.
    checkNewMailIcon();
}

// Unlike the mail list, this page is set up from the entry before it is added.
void UIScene::showMailDisplayLayer(const engine::VariantMap& mailEntry) {
    auto* mail =
        readSetup<ScreenSetupMap>(LayoutManager::uiFileName("Layer_MailDisplayLayer_%s.uilx"), "MailDisplayLayer");
    if (!mail) return;
    prepareScreen(ScreenKind::Page);
    mail->setupWithScene(this, mailEntry);
    addScreen(dynamic_cast<engine::Node*>(mail), ScreenKind::Page);
    checkNewMailIcon();
}

// The overloads read the same layout and root class and differ only in the set-up interface they
// ask for. This one takes a send type and a user; the next adds a mail id, and the last takes a
// whole mail entry.
void UIScene::showMailWriteLayer(int sendType, int userId) {
    auto* write = readSetup<ScreenSetupIntInt>(LayoutManager::uiFileName("Layer_WriteMail_%s.uilx"), "MailSendLayer");
    if (!write) return;
    prepareScreen(ScreenKind::Page);
    write->setupWithScene(this, sendType, userId);
    addScreen(dynamic_cast<engine::Node*>(write), ScreenKind::Page);
}

void UIScene::showMailWriteLayer(int sendType, int userId, int mailId) {
    auto* write =
        readSetup<ScreenSetupIntIntInt>(LayoutManager::uiFileName("Layer_WriteMail_%s.uilx"), "MailSendLayer");
    if (!write) return;
    prepareScreen(ScreenKind::Page);
    write->setupWithScene(this, sendType, userId, mailId);
    addScreen(dynamic_cast<engine::Node*>(write), ScreenKind::Page);
}

// Passes the entry on as a map, so the fields are not picked apart here.
void UIScene::showMailWriteLayer(int sendType, const engine::VariantMap& mailEntry) {
    auto* write = readSetup<ScreenSetupIntMap>(LayoutManager::uiFileName("Layer_WriteMail_%s.uilx"), "MailSendLayer");
    if (!write) return;
    prepareScreen(ScreenKind::Page);
    write->setupWithScene(this, sendType, mailEntry);
    addScreen(dynamic_cast<engine::Node*>(write), ScreenKind::Page);
}

// Passes the friend type straight to the set-up; no range is checked here.
void UIScene::showMailFriendSelectLayer(int friendType) {
    // FriendSelectLayer or one of its subclasses.
    auto* select = readSetup<ScreenSetupInt>(LayoutManager::uiFileName("Layer_FriendSelectLayer_FD_%s.uilx"),
                                             "FriendSelectLayer", false);
    if (!select) return;
    prepareScreen(ScreenKind::Page);
    select->setupWithScene(this, friendType);
    addScreen(dynamic_cast<engine::Node*>(select), ScreenKind::Page);
}

void UIScene::showMailFriendSelectLayer() { showMailFriendSelectLayer(0); }

// The unnamed flag has no effect: both values open the same page.
void UIScene::showFriendLayer(bool, int friendType) {
    auto* list = readSetup<ScreenSetupInt>(LayoutManager::uiFileName("Layer_FriendLayer_HK_%s.uilx"),
                                           "FriendSelectLayer", false);
    if (!list) return;
    prepareScreen(ScreenKind::Page);
    list->setupWithScene(this, friendType);
    addScreen(dynamic_cast<engine::Node*>(list), ScreenKind::Page);
}

// Opens the list with friend type 0, whichever flag is given.
void UIScene::showFriendLayer(bool) { showFriendLayer(false, 0); }

void UIScene::showFriendSearchLayer(int mode) {
    auto* search =
        readSetup<ScreenSetupInt>(LayoutManager::uiFileName("Layer_FriendSearch_%s.uilx"), "FriendSearchLayer");
    if (!search) return;
    prepareScreen(ScreenKind::Page);
    search->setupWithScene(this, mode);
    addScreen(dynamic_cast<engine::Node*>(search), ScreenKind::Page);
}

namespace {
// Shared by the three warehouse openers. They differ only in the number given to the set-up: 0 for
// animals, 1 for equipment and 2 for materials.
constexpr const char* kWareHouseFile = "Layer_WareHouseLayerGeneral_%s.uilx";
}

void UIScene::showWareHouseAnimalLayer() {
    if (auto* house = readSetup<ScreenSetupInt>(LayoutManager::uiFileName(kWareHouseFile), "WareHouseLayerGeneral")) {
        prepareScreen(ScreenKind::Page);
        house->setupWithScene(this, 0);
        addScreen(dynamic_cast<engine::Node*>(house), ScreenKind::Page);
    }
}

void UIScene::showWareHouseEquipLayer() {
    if (auto* house = readSetup<ScreenSetupInt>(LayoutManager::uiFileName(kWareHouseFile), "WareHouseLayerGeneral")) {
        prepareScreen(ScreenKind::Page);
        house->setupWithScene(this, 1);
        addScreen(dynamic_cast<engine::Node*>(house), ScreenKind::Page);
    }
}

// The flag is ignored; the page opens on number 2 either way.
void UIScene::showWareHouseMaterialLayer(bool) {
    if (auto* house = readSetup<ScreenSetupInt>(LayoutManager::uiFileName(kWareHouseFile), "WareHouseLayerGeneral")) {
        prepareScreen(ScreenKind::Page);
        house->setupWithScene(this, 2);
        addScreen(dynamic_cast<engine::Node*>(house), ScreenKind::Page);
    }
}

void UIScene::showSummonResultLayerByItemTypeList(const engine::VariantList& items, const engine::VariantList& types,
                                                  int summonType) {
    auto* result = readSetup<ScreenSetupListListInt>(LayoutManager::uiFileName("Layer_SummonResultLayer_%s.uilx"),
                                                     "SummonResultLayer");
    if (!result) return;
    prepareScreen(ScreenKind::Page);
    result->setupWithScene(this, items, types, summonType);
    addScreen(dynamic_cast<engine::Node*>(result), ScreenKind::Page);
}

// Passes -1 as the focus stage, for callers that have no particular stage to show.
void UIScene::showBattleLayer(int world) { showBattleLayerWithFocusStageID(world, -1); }

void UIScene::showBattleLayerWithFocusStageID(int world, int focusStage) {
    // The world is part of the file name, so each world needs its own layout. For a number without
    // one, the read fails and the function returns with the current world unchanged.
    auto* map = readScreenAs<BattleLayer>(numberedFileName("Layer_BattleLayer_", world, "_%s.uilx"), "BattleLayer");
    if (!map) return;
    // Stored only after the map has been read, and before its set-up runs. showAdvStageLayer later
    // takes the world from here, as its own caller passes only the stage.
    AccountManager::sharedAccountManager()->setCurrentWorld(world);
    prepareScreen(ScreenKind::Page);
    // Set before the set-up, so that the map already knows its type while it is being filled.
    map->setIsElitType(false);
    map->setupWithSceneAndFocusStageID(this, focusStage);
    addScreen(map, ScreenKind::Page);
}

void UIScene::showEliteBattleLayer(int world) { showEliteBattleLayerWithFocusStageID(world, -1); }

// Elite maps have their own layout files but the same root class as the normal ones, so the flag
// below is what tells the two apart.
void UIScene::showEliteBattleLayerWithFocusStageID(int world, int focusStage) {
    auto* map =
        readScreenAs<BattleLayer>(numberedFileName("Layer_EliteBattleLayer_", world, "_%s.uilx"), "BattleLayer");
    if (!map) return;
    AccountManager::sharedAccountManager()->setCurrentElitWorld(world);
    prepareScreen(ScreenKind::Page);
    map->setIsElitType(true);
    map->setupWithSceneAndFocusStageID(this, focusStage);
    addScreen(map, ScreenKind::Page);
}

namespace {

// Only fills the page; preparing the scene and adding the page stay with the caller. Note the
// order: the stage comes before the level, and both are plain ints, so swapping them would still
// compile.
void openStage(UIScene* scene, StageLayer* stage, int world, int stageIndex, int level, StageType type) {
    stage->setupWithScene(scene, world, stageIndex, level, type);
}

}  // namespace

// The world is the one stored when the battle map was opened. The level is fixed at 0 for normal
// stages.
void UIScene::showAdvStageLayer(int stage) {
    auto* page = readScreenAs<StageLayer>(LayoutManager::uiFileName("Layer_StageLayer_%s.uilx"), "StageLayer");
    if (!page) return;
    prepareScreen(ScreenKind::Page);
    openStage(this, page, AccountManager::sharedAccountManager()->getCurrentWorld(), stage, 0, STAGE_TYPE_NORMAL);
    addScreen(page, ScreenKind::Page);
}

void UIScene::showEliteStageLayer(int stage) {
    auto* page = readScreenAs<StageLayer>(LayoutManager::uiFileName("Layer_StageLayer_%s.uilx"), "StageLayer");
    if (!page) return;
    prepareScreen(ScreenKind::Page);
    openStage(this, page, AccountManager::sharedAccountManager()->getCurrentWorld() - kEliteWorldOffset, stage, 0,
              STAGE_TYPE_ELITE);
    addScreen(page, ScreenKind::Page);
}

// Material stages belong to no world, so 0 is passed there and kind takes the place of the stage
// index. For kind 2 and level 3 the page gets world 0, stage 2, level 3.
void UIScene::showMaterialStageLayer(int kind, int level) {
    auto* page = readScreenAs<StageLayer>(LayoutManager::uiFileName("Layer_StageLayer_%s.uilx"), "StageLayer");
    if (!page) return;
    prepareScreen(ScreenKind::Page);
    openStage(this, page, 0, kind, level, STAGE_TYPE_MATERIAL);
    addScreen(page, ScreenKind::Page);
}

// Laid out like the material stage, with world 0 and the level from the caller; the stage type is
// what separates them.
void UIScene::showEventStageLayer(int stage, int level) {
    auto* page = readScreenAs<StageLayer>(LayoutManager::uiFileName("Layer_StageLayer_%s.uilx"), "StageLayer");
    if (!page) return;
    prepareScreen(ScreenKind::Page);
    openStage(this, page, 0, stage, level, STAGE_TYPE_EVENT);
    addScreen(page, ScreenKind::Page);
}

// Opens the list of material stages, not a single stage; listTag goes to its set-up unchanged.
void UIScene::showMaterialStageBaseLayer(int listTag) {
    auto* list =
        readSetup<ScreenSetupInt>(LayoutManager::uiFileName("Layer_MaterialStageLayer_%s.uilx"), "MaterialStageLayer");
    if (!list) return;
    prepareScreen(ScreenKind::Page);
    list->setupWithScene(this, listTag);
    addScreen(dynamic_cast<engine::Node*>(list), ScreenKind::Page);
}

void UIScene::showRiftLayer() { openNamed(ScreenKind::Page, "Layer_RiftLayer_%s.uilx", "RiftLayer"); }
void UIScene::showArenaLayer() { openNamed(ScreenKind::Page, "Layer_ArenaLayer_%s.uilx", "ArenaLayer"); }
void UIScene::showLeagueLayer() { openNamed(ScreenKind::Page, "Layer_LeagueLayer_%s.uilx", "LeagueLayer"); }
void UIScene::showLeagueInfoLayer() { openNamed(ScreenKind::Page, "Layer_LeagueInfo_%s.uilx", "LeagueInfoLayer"); }
// File and class names differ here, so neither can be derived from the other.
void UIScene::showRecordLayer() { openNamed(ScreenKind::Page, "Layer_RecordLayer_%s.uilx", "DuelRecordLayer"); }

void UIScene::showOptionSystemLayer() { openNamed(ScreenKind::Page, "Layer_SystemLayer_%s.uilx", "OptionSystemLayer"); }

// Written out because openNamed accepts one class name, while this layout may have either of two
// roots.
void UIScene::showOptionAccountLayer() {
    // The layout's root class picks the games-service page or the regional one.
    const std::string file = LayoutManager::uiFileName("Layer_OptionAccountLayerGP_%s.uilx");
    engine::Node* root = readScreen(file);
    if (!root) return;
    auto* page = dynamic_cast<UILayer*>(root);
    // Taken only after the null check on root, because classNameOf needs a real node.
    const std::string name = classNameOf(*root);
    // The root must be a UILayer and also bear one of the two names; failing either test leaves
    // the scene untouched.
    if (!page || (name != "OptionAccountLayer" && name != "OptionHKAccountLayer")) {
        logWrongRoot(file, "OptionAccountLayer");
        return;
    }
    prepareScreen(ScreenKind::Page);
    page->setupWithScene(this);
    addScreen(page, ScreenKind::Page);
}

void UIScene::showOptionNotificationLayer() {
    openNamed(ScreenKind::Page, "Layer_OptionNotificationLayer_%s.uilx", "OptionNotificationLayer");
}

// --- covering pages ---

void UIScene::showChallengeLayer() {
    openNamed(ScreenKind::CoveringPage, "Layer_ChallengeLayer_%s.uilx", "ChallengeLayer");
}

void UIScene::showBlackMarketLayer() {
    openNamed(ScreenKind::CoveringPage, "Layer_BlackMarket_%s.uilx", "BlackMarketLayer");
}

void UIScene::showRiftMarketLayer() {
    openNamed(ScreenKind::CoveringPage, "Layer_RiftMarket_%s.uilx", "RiftMarketLayer");
}

// Covers the navigator while the choice is made. The list id and position are handed on as given,
// in that order.
void UIScene::showWareHouseEquipmentTargetLayer(int listId, int position) {
    auto* target = readSetup<ScreenSetupIntInt>(
        LayoutManager::uiFileName("Layer_WareHouseLayerEquipmentTarget_%s.uilx"), "WareHouseLayerEquipmentTarget");
    if (!target) return;
    prepareScreen(ScreenKind::CoveringPage);
    target->setupWithScene(this, listId, position);
    addScreen(dynamic_cast<engine::Node*>(target), ScreenKind::CoveringPage);
}

// The stage key and type are not part of the set-up call and are set on the builder afterwards.
// All of it is done before the builder joins the scene.
void UIScene::showTeamBuildPVELayer(int stageKey, StageType stageType, int team, int animalTypeLimit) {
    auto* builder = readSetup<TeamBuilderSetup>(LayoutManager::uiFileName("Layer_TeamBuildFacebookFriend_%s.uilx"),
                                                "TeamBuilderFacebookFriendLayer");
    if (!builder) return;
    prepareScreen(ScreenKind::CoveringPage);
    builder->setupWithScene(this, team, animalTypeLimit);
    auto* node = dynamic_cast<engine::Node*>(builder);
    // The builder gets its page tag before the two calls below; addScreen then gives it the same
    // tag again.
    node->setTag(UI_TAG_LAYER);
    builder->setLevelChooseID(stageKey);
    builder->setStageType(stageType);
    addScreen(node, ScreenKind::CoveringPage);
}

void UIScene::showTeamBuildRiftLayer() {
    auto* builder =
        readSetup<TeamBuilderSetup>(LayoutManager::uiFileName("Layer_TeamBuildRift_%s.uilx"), "TeamBuilderRiftLayer");
    if (!builder) return;
    prepareScreen(ScreenKind::CoveringPage);
    builder->setupWithScene(this, 2, -1);
    addScreen(dynamic_cast<engine::Node*>(builder), ScreenKind::CoveringPage);
    builder->initScrollViewAnimal();
}

// Here the builder joins the scene before its set-up, the reverse of showTeamBuildPVELayer. Keep
// this order when merging the two, because the set-up and the scroll view then work on a page
// already in the scene.
void UIScene::showDuelConfirmLayer(int duelUserId) {
    auto* builder =
        readSetup<TeamBuilderSetup>(LayoutManager::uiFileName("Layer_TeamBuild_%s.uilx"), "TeamBuilderLayer");
    if (!builder) return;
    prepareScreen(ScreenKind::CoveringPage);
    addScreen(dynamic_cast<engine::Node*>(builder), ScreenKind::CoveringPage);
    // Team 1 with -1 as the limit, in the argument order showTeamBuildPVELayer uses for team and
    // animalTypeLimit.
    builder->setupWithScene(this, 1, -1);
    builder->initScrollViewAnimal();
    // Set last, so neither the set-up nor the filling of the scroll view can rely on the
    // opponent's id.
    builder->setDuelUserID(duelUserId);
}

// --- pages that show nothing, and the plain pages standing in for three ---

void UIScene::showWareHouseAnimalTargetLayer(int) {}
// The flag is ignored, as are the arguments of the next two openers: each shows its layout as a
// plain page, whatever the caller passes.
void UIScene::showAnimalFullAlert(bool) { openPlainPage("Layer_AnimalHouseFullAlert_%s.uilx"); }
void UIScene::showEquipFullAlert(bool) { openPlainPage("Layer_EquipHouseFullAlert_%s.uilx"); }
void UIScene::showFuseBookLayer(int) { openPlainPage("Layer_FuseBookLayer_%s.uilx"); }
