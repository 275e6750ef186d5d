/*
 * Hosts one result flow and hands control back to the scene switch when a page cannot be built.
 * Adventure, rift and challenge start with a settlement node, which calls back into the matching
 * show method with the rewards; duel and sweep read their page during setup. Setup has to come
 * before prepareScene, because a failed duel or sweep page merely sets a flag there, and
 * prepareScene turns it into a delayed return. The settlement flows leave at once instead. Pages
 * are found by tag, and the typed pointers are plain views of children owned by the scene graph.
 */
#include "Battle/Scene/ResultScene.h"

#include "Battle/Scene/AdvResultLayer.h"
#include "Battle/Scene/AdvResultLayerFriend.h"
#include "Battle/Scene/AdvResultNode.h"
#include "Battle/Scene/ChallengeResultLayer.h"
#include "Battle/Scene/ChallengeResultNode.h"
#include "Battle/Scene/DuelResultLayer.h"
#include "Battle/Scene/RaidResultLayer.h"
#include "Battle/Scene/RiftResultLayer.h"
#include "Battle/Scene/RiftResultNode.h"
#include "Core/Frame/ExitQuestion.h"
#include "Core/Frame/LayoutManager.h"
#include "Core/Frame/SceneManager.h"
#include "Core/SoundController.h"
#include "GameModes/AdventureManager.h"
#include "GameModes/ChallengeManager.h"
#include "GameModes/DualManager.h"
#include "GameModes/RiftManager.h"
#include "engine/base/Log.h"
#include "engine/scene/EventDispatcher.h"
#include "engine/scene/SpriteFrameCache.h"

// The array length is fixed in the header too, so adding a sheet means changing both.
const char* const ResultScene::kSpriteSheets[7] = {
    "UI_AnimalFrame.plist",          "AnimalFace.plist", "UI_main.plist",    "General_Material.plist",
    "General_EquipmentSymbol.plist", "UI_League.plist",  "Adv_Result.plist",
};

namespace {

// These values arrive from the scene switch and go back to it in changeUISceneFromResult, so they
// must agree with its numbering. The sweep kind, 4, is kept in the header as kRaidKind and shares
// _resultType with them, so it has to stay distinct.
constexpr int kResultAdventure = 0;
constexpr int kResultDuel = 1;
constexpr int kResultRift = 3;
constexpr int kResultChallenge = 5;
// Names the delayed return, so that the destructor can cancel the same callback prepareScene
// scheduled.
constexpr const char* kReturnKey = "resultSceneReturn";

}  // namespace

ResultScene* ResultScene::create() { return engine::createAndInit<ResultScene>(); }

ResultScene::~ResultScene() {
    // Both the delayed return and the key handler capture this; neither may fire once the scene is
    // gone.
    unschedule(kReturnKey);
    if (_keyboardListener) getEventDispatcher()->removeEventListener(_keyboardListener.get());
}

void ResultScene::prepareScene() {
    engine::Scene::prepareScene();
    SoundController::getInstance()->playUIBgm();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Frames of the previous scene are dropped before the loop loads the result sheets; the other
    // way round, the new frames would be thrown away as well.
    frames->removeSpriteFrames();
    for (const char* sheet : kSpriteSheets) frames->addSpriteFramesWithFile(sheet);

    // A second prepareScene reuses the existing listener, so one key release does not ask the exit
    // question twice.
    if (!_keyboardListener) {
        _keyboardListener = engine::EventListenerKeyboard::create();
        _keyboardListener->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) {
            onKeyReleased(key, event);
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(_keyboardListener.get(), this);
    }
    // The switch must have finished making this scene current first.
    if (_flowMissing) scheduleOnce([this](float) { returnWithoutFlow(); }, 0.0f, kReturnKey);
}

void ResultScene::onKeyReleased(engine::KeyCode key, engine::Event*) {
    if (key == engine::KeyCode::KEY_BACK) ExitQuestion::ask();
}

// Records the type and outcome first, since showDuelResultLayer reads _isWin and returnWithoutFlow
// later switches on _resultType.
void ResultScene::setupSceneWithType(int type, bool isWin) {
    _resultType = type;
    _isWin = isWin;
    switch (type) {
        case kResultAdventure:
            if (AdvResultNode* node = AdvResultNode::create()) {
                node->setupWithScene(this);
                addChild(node);
            }
            break;
        case kResultDuel:
            showDuelResultLayer();
            break;
        case kResultRift:
            if (RiftResultNode* node = RiftResultNode::create()) {
                // The outcome is set before setupWithScene, so it is in place when the node's
                // setup runs.
                node->setIsWin(isWin);
                node->setupWithScene(this);
                addChild(node);
            }
            break;
        case kResultChallenge:
            if (ChallengeResultNode* node = ChallengeResultNode::create()) {
                node->setupWithScene(this);
                addChild(node);
            }
            break;
        default:
            break;
    }
}

// Reads the duel page directly, with no settlement node ahead of it.
void ResultScene::showDuelResultLayer() {
    const std::string file = LayoutManager::uiFileName("Layer_DuelResultLayer_%s.uilx");
    auto* page = dynamic_cast<DuelResultLayer*>(LayoutManager::readNodeGraph(file, this));
    if (!page) {
        ENGINE_ERROR("result scene: %s cannot be read; back to the hub", file.c_str());
        // Leaving now would ask for a scene change while this scene is still being made, so the
        // return waits for prepareScene.
        _flowMissing = true;
        return;
    }
    // As with the rift node, the outcome goes in ahead of the setup.
    page->setIsWin(_isWin);
    page->setupWithScene(this);
    page->setTag(kPageTag);
    addChild(page);
    _duelResultLayer = page;
}

void ResultScene::setupSceneWithRaidArray(const engine::VariantList& results, int stageType, int stageKey) {
    // Stored before the page is read, because returnWithoutFlow needs the kind and the stage
    // exactly when the reading fails.
    _resultType = kRaidKind;
    _raidStageType = stageType;
    _raidStageKey = stageKey;
    const std::string file = LayoutManager::uiFileName("Layer_RaidResultLayer_%s.uilx");
    auto* page = dynamic_cast<RaidResultLayer*>(LayoutManager::readNodeGraph(file, this));
    if (!page) {
        // Nothing was credited yet: back to the stage rather than stay.
        ENGINE_ERROR("result scene: %s cannot be read; back to the hub", file.c_str());
        _flowMissing = true;
        return;
    }
    page->setTag(kPageTag);
    addChild(page);
    // Here the page is already a child of the scene when its setup runs, unlike the duel page. The
    // pointer is stored last, so getRaidResultLayer still gives null during that setup.
    page->setupWithScene(this, results, stageType, stageKey);
    _raidResultLayer = page;
}

// Runs from the callback scheduled in prepareScene, and covers the two kinds that can set
// _flowMissing: duel and sweep.
void ResultScene::returnWithoutFlow() {
    SceneManager* scenes = SceneManager::getInstance();
    switch (_resultType) {
        case kResultDuel:
            scenes->changeUISceneFromResult(kResultDuel);
            DualManager::getInstance()->resetDualManager();
            break;
        case kRaidKind:
            // Takes the two digits above the last two of the stage key. For 30512, the remainder
            // by 10000 is 512, and dividing by 100 gives 5; for 11203 the steps are 1203 and 12.
            scenes->changeUISceneFromRaidResult((_raidStageKey % 10000) / 100, _raidStageType);
            break;
        default:
            break;
    }
}

void ResultScene::showAdvResultLayer(int star, int gold, int perfectGold, int facebookGold,
                                     const engine::VariantList& items, int exp, int feat) {
    const std::string file = LayoutManager::uiFileName("Layer_AdvResultLayer_%s.uilx");
    auto* page = dynamic_cast<AdvResultLayer*>(LayoutManager::readNodeGraph(file, this));
    if (!page) {
        // The rewards are credited: leave rather than stay on an empty scene.
        ENGINE_ERROR("result scene: %s cannot be read; back to the hub", file.c_str());
        // The page that would have ended the flow does not exist, so the adventure record is reset
        // here before friendEnd asks for the hub.
        AdventureManager::getInstance()->resetAdvManager();
        friendEnd();
        return;
    }
    // The page takes its arguments in another order than this method: experience comes first, star
    // and items last. Six of them are plain ints, so the compiler will not notice a swap.
    page->setupWithScene(this, exp, gold, perfectGold, facebookGold, feat, star, items);
    page->setTag(kPageTag);
    addChild(page);
    _advResultLayer = page;
}

void ResultScene::showChallengeResultLayer(int gold, const engine::VariantList& items, int exp, int feat) {
    const std::string file = LayoutManager::uiFileName("Layer_ChallengeResultLayer_%s.uilx");
    // Read with null where the other pages pass the scene; this page gets the scene through
    // setupChallengeResultLayer instead.
    auto* page = dynamic_cast<ChallengeResultLayer*>(LayoutManager::readNodeGraph(file, nullptr));
    if (!page) {
        // The rewards are credited: leave rather than stay on an empty scene.
        ENGINE_ERROR("result scene: %s cannot be read; back to the hub", file.c_str());
        ChallengeManager::getInstance()->resetChallengeManager();
        SceneManager::getInstance()->changeUISceneFromResult(kResultChallenge);
        return;
    }
    // The order changes here too: gold comes first in this method's parameters but second, after
    // experience, among the values the page takes.
    page->setupChallengeResultLayer(this, exp, gold, feat, items);
    page->setTag(kPageTag);
    addChild(page);
    _challengeResultLayer = page;
}

void ResultScene::showRiftResultLayer(int star, int gold, const engine::VariantList& items) {
    const std::string file = LayoutManager::uiFileName("Layer_RiftResultLayer_%s.uilx");
    auto* page = dynamic_cast<RiftResultLayer*>(LayoutManager::readNodeGraph(file, this));
    // Same way out as the challenge page: reset the mode's record, then leave with the mode's own
    // result type.
    if (!page) {
        ENGINE_ERROR("result scene: %s cannot be read; back to the hub", file.c_str());
        RiftManager::getInstance()->resetRiftManager();
        SceneManager::getInstance()->changeUISceneFromResult(kResultRift);
        return;
    }
    page->setupWithScene(this, star, gold, items);
    page->setTag(kPageTag);
    addChild(page);
    _riftResultLayer = page;
}

// The prompt is read before the page is touched, so a failed read leaves the current page and its
// pointer as they were.
void ResultScene::startResultFriendLayer(int star) {
    const std::string file = LayoutManager::uiFileName("Layer_AdvResultLayerFriend_%s.uilx");
    auto* prompt = dynamic_cast<AdvResultLayerFriend*>(LayoutManager::readNodeGraph(file, this));
    if (!prompt) {
        // The page stays: it leaves through friendEnd on its own.
        ENGINE_ERROR("result scene: %s cannot be read; the page stays", file.c_str());
        return;
    }
    removeChildByTag(kPageTag, true);
    // The scene holds no reference of its own to the page, so the pointer must be cleared with the
    // removal or the getter would hand out a page that has left the scene.
    _advResultLayer = nullptr;
    prompt->setTag(kFriendTag);
    addChild(prompt);
    // The friend's record is fetched from the adventure manager at this point; the caller passes
    // just the star count.
    prompt->setupWithScene(this, AdventureManager::getInstance()->getAdvFriendDesc(), star);
}

// Requests the scene change and nothing else. It does not reset the adventure record, which is why
// the failure path in showAdvResultLayer does so before calling it.
void ResultScene::friendEnd() { SceneManager::getInstance()->changeUISceneFromResult(kResultAdventure); }

void ResultScene::removeInstantShop() { removeChildByTag(kShopTag, true); }
