#pragma once
// Where the click guides find their screens: the now-scene (the hub or the
// battle) and its children at the base page (10), second page (11) and
// dialog (101) tags, by class. Main thread only.

#include "Core/Frame/SceneManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

class GameScene;
class UIScene;

namespace guidescreens {

constexpr int kBasePage = 10;
constexpr int kSecondPage = 11;
constexpr int kDialog = 101;

inline engine::Scene* nowScene() { return SceneManager::getInstance()->getNowScene(); }

template <class Screen>
Screen* sceneAs() {
    return dynamic_cast<Screen*>(nowScene());
}

template <class Screen>
Screen* runningSceneAs() {
    return dynamic_cast<Screen*>(engine::Director::getInstance()->getRunningScene());
}

// The now-scene's child under that tag when it is of that class, else null.
template <class Screen>
Screen* screenAt(int tag) {
    engine::Scene* scene = nowScene();
    return scene ? dynamic_cast<Screen*>(scene->getChildByTag(tag)) : nullptr;
}

}  // namespace guidescreens
