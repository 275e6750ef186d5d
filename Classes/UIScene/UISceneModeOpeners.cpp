// The hub's opener of the rift builder. It reads the layout and checks the
// root's class before it prepares the scene, so a file that cannot be read
// changes nothing.

#include "Core/Frame/LayoutManager.h"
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
