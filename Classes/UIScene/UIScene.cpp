/*
 * Runs the hub scene, whose screens are children found by tag: the navigator, a base page, a layer
 * page above it, a dialog and the store overlay. The prepare methods clear and pause what a new
 * screen would cover, and the return methods remove that screen and resume what lies below.
 * pauseNode and resumeNode pick the right call for a dialog or a page. Dialogs set aside wait in
 * _parkedDialogs, and four flags remember what ran before the store opened. The back key acts on
 * the dialog first, then the layer page, then asks about leaving.
 */
#include "UIScene/UIScene.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>
#include <vector>

#include "Core/DataManager.h"
#include "Core/Frame/AlertDialog.h"
#include "Core/Frame/AlertDialogNet.h"
#include "Core/Frame/ExitQuestion.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/Frame/UILayer.h"
#include "Core/LocalizationManager.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialManager.h"
#include "UIScene/HubBackKeyDialog.h"
#include "UIScene/HubNavigator.h"
#include "UIScene/HubStoreOverlay.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/EventListenerKeyboard.h"
#include "engine/scene/SpriteFrameCache.h"
#include "host/HostBridge.h"
#include "host/HostClasses.h"

// A name added here needs a larger bound in the declaration too; a name removed without lowering
// it would leave a null pointer for prepareScene to load.
const char* const UIScene::kSpriteSheets[9] = {
    "UI_AnimalFrame.plist", "General_AnimalFace.plist", "General_EquipmentSymbol.plist",
    "UI_main.plist",        "General_Material.plist",   "UI_Rift.plist",
    "UI_Team.plist",        "UI_Friend.plist",          "UI_Option.plist",
};

namespace {

// A page is judged by its own pause state, since it can be paused while still on stage; other
// nodes are judged by the engine's. A missing screen counts as not running.
bool isRunningScreen(engine::Node* node) {
    if (!node) return false;
    if (auto* screen = dynamic_cast<UILayer*>(node)) return !screen->isPaused();
    return node->isRunning();
}

}  // namespace

UIScene* UIScene::create() {
    auto* scene = new (std::nothrow) UIScene();
    if (scene && scene->init()) {
        // Autorelease hands the scene over without an owner, so the caller must retain it or give
        // it to something that does. A scene whose init failed never gets here and is deleted
        // directly.
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

// Gives the runtime class without its namespace: "game::ArenaLayer" becomes "ArenaLayer", the + 2
// stepping over both colons. If demangling fails, the mangled name is used instead. The demangled
// buffer comes from malloc, hence std::free as the deleter.
std::string UIScene::classNameOf(const engine::Node& node) {
    const char* mangled = typeid(node).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

UIScene::~UIScene() {
    unscheduleUpdate();
    // The listener's callback holds this scene as a plain pointer. shutDownScene normally removes
    // it and clears the field, so this covers a scene destroyed without that step.
    if (_keyboardListener) getEventDispatcher()->removeEventListener(_keyboardListener.get());
}

// Null means the layout could not be read, and callers must test for it before adding the node.
engine::Node* UIScene::readLayout(const std::string& fileName) {
    engine::Node* root = LayoutManager::readNodeGraph(fileName, this);
    if (!root) ENGINE_WARN("hub: %s cannot be shown yet", fileName.c_str());
    return root;
}

UILayer* UIScene::pageWithTag(int tag) const { return dynamic_cast<UILayer*>(getChildByTag(tag)); }

AlertDialog* UIScene::openDialog() const { return dynamic_cast<AlertDialog*>(getChildByTag(UI_TAG_DIALOG)); }

void UIScene::pauseNode(engine::Node* node) {
    // The dialog test comes first, so a node that is both dialog and page is paused as a dialog.
    // Null fails both casts and is ignored.
    if (auto* dialog = dynamic_cast<AlertDialog*>(node))
        dialog->pauseDialog();
    else if (auto* page = dynamic_cast<UILayer*>(node))
        page->pauseLayer();
}

void UIScene::resumeNode(engine::Node* node) {
    if (auto* dialog = dynamic_cast<AlertDialog*>(node))
        dialog->resumeDialog();
    else if (auto* page = dynamic_cast<UILayer*>(node))
        page->resumeLayer();
}

void UIScene::hideNavigatorDetail() {
    if (auto* navigator = dynamic_cast<HubNavigator*>(_navLayer)) navigator->hideDetail();
}

// --- life cycle ---

void UIScene::prepareScene() {
    HubScene::prepareScene();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The cache is emptied and refilled before the navigator's layout is read, so that its sprites
    // find their frames.
    frames->removeSpriteFrames();
    for (const char* sheet : kSpriteSheets) frames->addSpriteFramesWithFile(sheet);

    if (engine::Node* navigator = readLayout(LayoutManager::uiFileName("Nav_Navigator_%s.uilx"))) {
        _navLayer = navigator;
        addChild(navigator, kNavigatorZ, UI_TAG_NAVIGATOR);
        if (auto* page = dynamic_cast<UILayer*>(navigator)) page->setupWithScene(this);
    }
    SoundController::getInstance()->playUIBgm();
    checkNewAchievementIcon(true);
    if (SceneManager* delegate = getScenePrepareDelegate()) delegate->scenePrepared();

    _keyboardListener = engine::EventListenerKeyboard::create();
    _keyboardListener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(_keyboardListener.get(), this);
    scheduleUpdate();

    SceneManager* scenes = SceneManager::getInstance();
    TutorialManager* tutorial = TutorialManager::getInstance();
    // At most one opening screen is chosen: tutorial, then notice, then login bonus. If both
    // notice and bonus are due, only the notice is shown and the bonus flag stays set.
    if (tutorial->getIsTutorialRunning()) {
        tutorial->startTutorialPage();
    } else if (scenes->getNeedShowNotice()) {
        showNoticeDialog();
        scenes->setNeedShowNotice(false);
        // Closing the board opens the home page; with no board to show, the
        // player starts on the home page at once.
        if (!getChildByTag(UI_TAG_DIALOG)) showHomeLayer();
    } else if (scenes->getNeedShowBonus() && PlayerManager::getInstance()->getFirstLogin()) {
        showTotalLoginDialog();
        scenes->setNeedShowBonus(false);
    }
}

void UIScene::update(float) {
    // The back key does nothing while a tutorial runs.
    if (_keyboardListener) _keyboardListener->setEnabled(!TutorialManager::getInstance()->getIsTutorialRunning());
}

void UIScene::shutDownScene() {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    HubScene::shutDownScene();
    if (_keyboardListener) {
        getEventDispatcher()->removeEventListener(_keyboardListener.get());
        _keyboardListener.reset();
    }
}

// --- preparation ---

void UIScene::prepareShowBaseLayer() {
    // The base page goes as well, because a new one is about to take its place; only the navigator
    // and the tutorial remain.
    removeAllLayer();
    if (_navLayer) {
        resumeNode(_navLayer);
        hideNavigatorDetail();
    }
    AdventureManager::getInstance()->resetAdvBack();
}

void UIScene::prepareShowLayer() {
    // The base page is kept but paused, so that returnHomeLayer can resume it later without
    // building it again.
    removeAllLayerBut(UI_TAG_BASE_LAYER);
    if (UILayer* base = pageWithTag(UI_TAG_BASE_LAYER)) base->pauseLayer();
    resumeNode(_navLayer);
    hideNavigatorDetail();
}

void UIScene::showDialogPrepare() {
    removeChildByTag(UI_TAG_DIALOG);
    if (UILayer* page = pageWithTag(UI_TAG_LAYER)) page->pauseLayer();
    pauseNode(getChildByTag(UI_TAG_NAVIGATOR));
    hideNavigatorDetail();
}

void UIScene::showDialogPrepareNoDelete() {
    if (AlertDialog* dialog = openDialog()) {
        // The list takes its reference before the dialog leaves its parent, otherwise the removal
        // could free it. Passing false keeps its actions and schedules for its return.
        _parkedDialogs.pushBack(dialog);
        dialog->removeFromParentAndCleanup(false);
    }
    if (UILayer* page = pageWithTag(UI_TAG_LAYER)) page->pauseLayer();
    pauseNode(getChildByTag(UI_TAG_NAVIGATOR));
    hideNavigatorDetail();
}

// --- clearing ---

void UIScene::removeAllLayer() { removeAllLayerBut(UI_TAG_NAVIGATOR); }

// The navigator and the tutorial survive whatever tag is given, which is why removeAllLayer can
// pass the navigator's tag to spare nothing more. Parked dialogs are dropped too.
void UIScene::removeAllLayerBut(int tag) {
    _parkedDialogs.clear();
    // Collected first, because removing a child changes the list being walked.
    std::vector<engine::Node*> doomed;
    for (engine::Node* child : getChildren()) {
        const int childTag = child->getTag();
        if (childTag != UI_TAG_NAVIGATOR && childTag != UI_TAG_TUTORIAL && childTag != tag) doomed.push_back(child);
    }
    for (engine::Node* child : doomed) removeChild(child, true);
    hideNavigatorDetail();
}

// --- closing and going back ---

void UIScene::returnFromDialog() {
    resumeNode(_navLayer);
    hideNavigatorDetail();
    if (UILayer* page = pageWithTag(UI_TAG_LAYER)) page->resumeLayer();
    // Done last, as the caller is often the dialog itself, for example from its OK button. It may
    // be freed here, so it must not touch its members after this call.
    removeChildByTag(UI_TAG_DIALOG);
}

void UIScene::returnFromDialogToDialog() {
    removeChildByTag(UI_TAG_DIALOG);
    // The last dialog parked returns first: with A parked and then B, this brings back B and the
    // next call A. With none parked, only the open dialog is removed.
    AlertDialog* parked = _parkedDialogs.back();
    if (!parked) return;
    engine::RefPtr<AlertDialog> keep(parked);
    parked->resumeDialog();
    addChild(parked, kDialogZ);
    _parkedDialogs.erase(_parkedDialogs.size() - 1);
    hideNavigatorDetail();
}

void UIScene::returnHomeLayer() {
    removeAllLayerBut(UI_TAG_BASE_LAYER);
    if (UILayer* base = pageWithTag(UI_TAG_BASE_LAYER)) base->resumeLayer();
    resumeNode(_navLayer);
}

void UIScene::returnBattleLayer() { returnHomeLayer(); }
void UIScene::returnMagicLayer() { returnHomeLayer(); }
void UIScene::returnSoicalLayer() { returnHomeLayer(); }
void UIScene::returnDuelLayer() {
    UILayer* page = pageWithTag(UI_TAG_LAYER);
    // The page is recognised by its class name as text, so renaming that class without changing
    // this string would send the player to the base page instead.
    if (page && UIScene::classNameOf(*page) == "ArenaLayer") {
        showDuelLayer();
        return;
    }
    returnHomeLayer();
}

void UIScene::pauseCurrentLayer() {
    if (!openDialog())
        if (UILayer* page = pageWithTag(UI_TAG_LAYER)) page->pauseLayer();
    hideNavigatorDetail();
}

void UIScene::resumeCurrentLayer() {
    // While a dialog is open the page beneath must stay paused; returnFromDialog wakes it when the
    // dialog closes.
    if (!openDialog())
        if (UILayer* page = pageWithTag(UI_TAG_LAYER)) page->resumeLayer();
    hideNavigatorDetail();
}

// --- store overlay ---

void UIScene::showInstantShop(UILayer* caller) {
    engine::Node* overlay = readLayout(LayoutManager::uiFileName("Shop_ShopLayer_%s.uilx"));
    // Leaving here keeps every screen running and the store flags as they were.
    if (!overlay) return;
    if (auto* store = dynamic_cast<HubStoreOverlay*>(overlay))
        store->setupWithScene(this, caller);
    else if (auto* page = dynamic_cast<UILayer*>(overlay))
        page->setupWithScene(this);
    addChild(overlay, kStoreZ);
    overlay->setTag(UI_TAG_STORE);
    engine::Node* screens[4] = {_navLayer, getChildByTag(UI_TAG_BASE_LAYER), getChildByTag(UI_TAG_LAYER),
                                getChildByTag(UI_TAG_DIALOG)};
    bool* flags[4] = {&_storeNavRunning, &_storeBaseRunning, &_storeLayerRunning, &_storeDialogRunning};
    // Screens and flags share an index. With a dialog over a layer page, the navigator and both
    // pages are already paused, so only the dialog's flag becomes true and only the dialog is
    // resumed when the store closes.
    for (int i = 0; i < 4; ++i) {
        *flags[i] = isRunningScreen(screens[i]);
        if (*flags[i]) pauseNode(screens[i]);
    }
    hideNavigatorDetail();
}

void UIScene::showPrivilegeShop(UILayer* caller) {
    showInstantShop(caller);
    if (auto* store = dynamic_cast<HubStoreOverlay*>(getChildByTag(UI_TAG_STORE))) store->showPrivilege();
}

void UIScene::removeInstantShop() {
    removeChildByTag(UI_TAG_STORE);
    if (_storeNavRunning) resumeNode(_navLayer);
    if (_storeBaseRunning) resumeNode(getChildByTag(UI_TAG_BASE_LAYER));
    if (_storeLayerRunning) resumeNode(getChildByTag(UI_TAG_LAYER));
    if (_storeDialogRunning) resumeNode(getChildByTag(UI_TAG_DIALOG));
    // Cleared so that a second call, with no store open, does not resume a screen that something
    // else has paused.
    _storeNavRunning = _storeBaseRunning = _storeLayerRunning = _storeDialogRunning = false;
    hideNavigatorDetail();
}

// --- back key ---

void UIScene::onKeyReleased(engine::KeyCode key, engine::Event*) {
    if (key != engine::KeyCode::KEY_BACK) return;
    if (AlertDialog* dialog = openDialog()) {
        // A dialog waiting for its reply stays, as its close button does: the
        // server may already have charged for what the reply brings.
        auto* net = dynamic_cast<AlertDialogNet*>(dialog);
        if (net && net->getNetState() == NET_DIALOG_WAITING) return;
        // Closing usually takes the dialog off the scene, so this reference keeps it alive until
        // its own method has returned.
        engine::RefPtr<AlertDialog> keep(dialog);
        if (auto* own = dynamic_cast<HubBackKeyDialog*>(dialog))
            own->backKeyPressed();
        else
            dialog->cancelPress(nullptr);
        return;
    }
    if (UILayer* page = pageWithTag(UI_TAG_LAYER)) {
        // Keeps the page alive through all three calls. It also keeps its address from being
        // reused, so the comparisons below cannot mistake a new page for this one.
        engine::RefPtr<UILayer> keep(page);
        page->closePress(nullptr);
        // The handlers are tried in turn, each only while this page is still the layer page. If
        // closePress has removed or replaced it, the later ones are skipped and one key press does
        // not go back twice.
        if (getChildByTag(UI_TAG_LAYER) == page) page->backButtonPressed(nullptr);
        if (getChildByTag(UI_TAG_LAYER) == page) page->backPress(nullptr);
        return;
    }
    // Reached only when neither a dialog nor a layer page is open, as on the base page.
    ExitQuestion::ask();
}
