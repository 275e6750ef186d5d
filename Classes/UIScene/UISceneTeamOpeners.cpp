// The hub's openers of the team builders and their dialogs. Each reads its
// layout and checks the root's class before it prepares the scene, so a
// file that cannot be read changes nothing.

#include "Core/Frame/LayoutManager.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderFacebookFriendLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamLeaderSelectLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamMemberFullDialog.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

// The root of the file when it is a T; null (logged) otherwise.
template <class T>
T* readRoot(UIScene* scene, const char* format, const char* className) {
    const std::string name = LayoutManager::uiFileName(format);
    engine::Node* root = LayoutManager::readNodeGraph(name, scene);
    // A null root casts to null, so an unreadable file and a root of another class end in the same
    // warning and the same null.
    auto* typed = dynamic_cast<T*>(root);
    if (!typed) ENGINE_WARN("hub: %s has no %s root; nothing opened", name.c_str(), className);
    return typed;
}

}  // namespace

// Sets the page up fully before adding it, so the stage key and type are in place when it enters
// the scene.
void UIScene::showTeamBuildPVELayer(int stageKey, StageType type, int teamNumber, int animalTypeLimit) {
    auto* page = readRoot<TeamBuilderFacebookFriendLayer>(this, "Layer_TeamBuildFacebookFriend_%s.uilx",
                                                          "TeamBuilderFacebookFriendLayer");
    if (!page) return;
    // The page has no parent until addChild, so this reference keeps it alive through the scene
    // preparation and set-up.
    engine::RefPtr<TeamBuilderFacebookFriendLayer> keep(page);
    prepareShowLayer();
    // The page goes in at kDialogZ, and pausing the navigator keeps it from taking touches
    // meanwhile.
    pauseNode(_navLayer);
    page->setupWithScene(this, teamNumber, animalTypeLimit);
    page->setTag(UI_TAG_LAYER);
    page->setLevelChooseID(stageKey);
    page->setStageType(type);
    addChild(page, kDialogZ, UI_TAG_LAYER);
}

// Unlike the stage's team builder, this page is added at depth 0 before its set-up, so
// setupWithScene and the list set-up run on a page already in the scene. The user ID is given
// last.
void UIScene::showDuelConfirmLayer(int userID) {
    auto* page = readRoot<TeamBuilderLayer>(this, "Layer_TeamBuild_%s.uilx", "TeamBuilderLayer");
    if (!page) return;
    engine::RefPtr<TeamBuilderLayer> keep(page);
    prepareShowLayer();
    addChild(page, 0, UI_TAG_LAYER);
    page->setupWithScene(this, 1, -1);
    page->initScrollViewAnimal();
    page->setDuelUserID(userID);
}

void UIScene::showLeaderSelectLayer(engine::VariantList members, TeamBuilderLayer* builder, int leader,
                                    bool withFriend) {
    auto* dialog = readRoot<TeamLeaderSelectLayer>(this, "Dialog_TeamLeader_%s.uilx", "TeamLeaderSelectLayer");
    if (!dialog) return;
    engine::RefPtr<TeamLeaderSelectLayer> keep(dialog);
    // The dialog is known to exist by now, so the early return above needs no returnFromDialog,
    // unlike the one in showDuelAlertDialog.
    showDialogPrepare();
    // members is this call's own copy and is moved on, so it must not be read after this line.
    dialog->setupWithScene(this, builder, std::move(members), leader, withFriend);
    addChild(dialog, kDialogZ, UI_TAG_DIALOG);
}

// Differs from showLeaderSelectLayer in the layout alone; both files need a TeamLeaderSelectLayer
// root, and a change to the steps of one opener belongs in the other too.
void UIScene::showLeaderSelectFriendLayer(engine::VariantList members, TeamBuilderLayer* builder, int leader,
                                          bool withFriend) {
    auto* dialog = readRoot<TeamLeaderSelectLayer>(this, "Dialog_TeamLeaderFriend_%s.uilx", "TeamLeaderSelectLayer");
    if (!dialog) return;
    engine::RefPtr<TeamLeaderSelectLayer> keep(dialog);
    showDialogPrepare();
    dialog->setupWithScene(this, builder, std::move(members), leader, withFriend);
    addChild(dialog, kDialogZ, UI_TAG_DIALOG);
}

void UIScene::showTeamMemberAlert(TeamBuilderLayer* builder) {
    auto* dialog = readRoot<TeamMemberFullDialog>(this, "Dialog_MemberFullAlert_%s.uilx", "TeamMemberFullDialog");
    if (!dialog) return;
    engine::RefPtr<TeamMemberFullDialog> keep(dialog);
    showDialogPrepare();
    dialog->setupWithScene(this, builder);
    addChild(dialog, kDialogZ, UI_TAG_DIALOG);
}

// Logs and leaves the scene as it is; the argument is dropped.
void UIScene::showAnimalOrderSelectDialog(int) { ENGINE_WARN("hub: the sort-order dialog cannot be shown yet"); }

void UIScene::showAnimalDetailDialogByListID(int, int) { ENGINE_WARN("hub: the animal detail cannot be shown yet"); }

void UIScene::showAnimalDetailDialogByFriendDesc(const engine::VariantMap&) {
    ENGINE_WARN("hub: the animal detail cannot be shown yet");
}

void UIScene::showMaterialStageLayer(int, int) { ENGINE_WARN("hub: the material stage cannot be shown yet"); }

void UIScene::showEventStageLayer(int, int) { ENGINE_WARN("hub: the event stage cannot be shown yet"); }
