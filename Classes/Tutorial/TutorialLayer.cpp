/*
 * Turns a page record into the flags read when the page closes and sends its checkpoint, once per
 * call and before TutorialManager::showPage adds the page to the scene.
 */
#include "Tutorial/TutorialLayer.h"

#include "Network/NetManager.h"
#include "engine/base/Log.h"

TutorialLayer* TutorialLayer::create() { return engine::createAndInit<TutorialLayer>(); }

void TutorialLayer::setupWithTutorialDesc(engine::VariantMap page) {
    if (page.count("NeedContinue")) {
        _needContinue = page["NeedContinue"].asBool();
    } else {
        ENGINE_WARN("Tutorial: a page record without \"NeedContinue\"");
        _needContinue = false;
    }
    // A record without this key leaves the flag as it was, false on a new page.
    if (page.count("NeedAddStep")) _needAddStep = page["NeedAddStep"].asBool();
    if (page.count("TutorialPoint"))
        NetManager::getInstance()->sendMessage(MSG_TUTORIAL_POINT, {{"point", page["TutorialPoint"].asInt()}});
}
