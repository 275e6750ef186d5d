/*
 * Logs one line when prepared, adding "re-entered" only if setReEnter(true) was called before
 * that.
 */
#include "Core/Frame/PlaceholderInitScene.h"

#include "engine/base/Log.h"

PlaceholderInitScene* PlaceholderInitScene::create() { return engine::createAndInit<PlaceholderInitScene>(); }

void PlaceholderInitScene::prepareScene() {
    engine::logPrint(engine::LogPriority::Info, "game", "start-up scene (placeholder)%s",
                     _reEnter ? " re-entered" : "");
}
