/*
 * Runs the base set-up, then asks for updates; the first one stops the updates and closes the
 * page.
 */
#include "Tutorial/TutorialDialogAuto.h"

TutorialDialogAuto* TutorialDialogAuto::create() { return engine::createAndInit<TutorialDialogAuto>(); }

void TutorialDialogAuto::setupWithTutorialDesc(engine::VariantMap page) {
    TutorialDialog::setupWithTutorialDesc(page);
    scheduleUpdate();
}

void TutorialDialogAuto::update(float) {
    unscheduleUpdate();
    stopTutorialPage();
}
