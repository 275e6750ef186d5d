// The hub's openers of the mode screens whose set-up takes more than the
// scene. Each reads its layout and checks the root's class before it
// prepares the scene, so a file that cannot be read changes nothing.

#include "Core/Frame/LayoutManager.h"
#include "UIScene/BattleGroup/MaterialStageLayer.h"
#include "UIScene/BattleGroup/RiftResetConfirmLayer.h"
#include "UIScene/BattleGroup/TeamLayer/TeamBuilderRiftLayer.h"
#include "UIScene/UIScene.h"
#include "engine/base/Log.h"

namespace {

template <class T>
T* readModeRoot(UIScene* scene, const char* format, const char* className) {
    const std::string name = LayoutManager::uiFileName(format);
    auto* typed = dynamic_cast<T*>(LayoutManager::readNodeGraph(name, scene));
    if (!typed) ENGINE_WARN("hub: %s has no %s root; nothing opened", name.c_str(), className);
    return typed;
}

}  // namespace

void UIScene::showMaterialStageBaseLayer(int tab) {
    auto* page = readModeRoot<MaterialStageLayer>(this, "Layer_MaterialStageLayer_%s.uilx", "MaterialStageLayer");
    if (!page) return;
    engine::RefPtr<MaterialStageLayer> keep(page);
    prepareShowLayer();
    page->setupWithScene(this, tab);
    addChild(page, 0, UI_TAG_LAYER);
}

void UIScene::showTeamBuildRiftLayer() {
    auto* page = readModeRoot<TeamBuilderRiftLayer>(this, "Layer_TeamBuildRift_%s.uilx", "TeamBuilderRiftLayer");
    if (!page) return;
    engine::RefPtr<TeamBuilderRiftLayer> keep(page);
    prepareShowLayer();
    pauseNode(_navLayer);
    page->setupWithScene(this, TeamBuilderRiftLayer::kRiftTeam, -1);
    addChild(page, kDialogZ, UI_TAG_LAYER);
    page->initScrollViewAnimal();
}

void UIScene::showRiftResetConfirmDialog() {
    auto* dialog =
        readModeRoot<RiftResetConfirmLayer>(this, "Dialog_RiftResetConfirm_%s.uilx", "RiftResetConfirmLayer");
    if (!dialog) return;
    engine::RefPtr<RiftResetConfirmLayer> keep(dialog);
    showDialogPrepare();
    dialog->setupWithScene(this);
    addChild(dialog, kDialogZ, UI_TAG_DIALOG);
}
