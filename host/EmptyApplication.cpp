#include "host/EmptyApplication.h"

#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

namespace host {

bool EmptyApplication::applicationLaunched() {
    engine::Director* director = engine::Director::getInstance();
    if (!director->getOpenGLView()) {
        engine::GLView* view = engine::GLView::create("Pelmoran");
        if (!view) return false;
        director->setOpenGLView(view);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(1.0 / 60.0);
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
}

void EmptyApplication::applicationEnteredBackground() { engine::Director::getInstance()->stopAnimation(); }

void EmptyApplication::applicationEnteringForeground() { engine::Director::getInstance()->startAnimation(); }

}  // namespace host
