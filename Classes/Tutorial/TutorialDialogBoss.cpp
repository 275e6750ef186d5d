/*
 * Puts the speaker's face on the base dialog at set-up and, on the close, goes straight to the
 * manager.
 */
#include "Tutorial/TutorialDialogBoss.h"

#include "Tutorial/TutorialManager.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

TutorialDialogBoss* TutorialDialogBoss::create() { return engine::createAndInit<TutorialDialogBoss>(); }

void TutorialDialogBoss::setupWithTutorialDesc(engine::VariantMap page) {
    TutorialDialog::setupWithTutorialDesc(page);
    auto* face = dynamic_cast<engine::Sprite*>(getChildByTag(kFaceTag));
    const engine::Variant& name = engine::lookup(page, "AnimalFaceName");
    // Without a sprite under the tag or a string name, the face stays as the layout made it.
    if (!face || !name.isString()) return;
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::getInstance()->findSpriteFrameByName(name.asString() + ".png"))
        face->setSpriteFrame(frame);
}

void TutorialDialogBoss::stopTutorialPage() {
    if (!beginStop()) return;
    // An event of 0 or the default -1 is skipped here.
    if (_endEvent >= 1) TutorialManager::getInstance()->playDialogEvent(_endEvent);
    TutorialManager::getInstance()->stopTutorialPage();
}
