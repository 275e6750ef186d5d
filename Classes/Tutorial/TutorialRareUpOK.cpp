/*
 * Presses OK in the open alert dialog with a null sender; if there is no AlertDialog, nothing
 * happens.
 */
#include "Tutorial/TutorialRareUpOK.h"

#include "Core/Frame/AlertDialog.h"
#include "Tutorial/TutorialGuideScreens.h"

using namespace guidescreens;

TutorialRareUpOK* TutorialRareUpOK::create() { return engine::createAndInit<TutorialRareUpOK>(); }

void TutorialRareUpOK::act(engine::Ref*) {
    if (auto* dialog = screenAt<AlertDialog>(kDialog)) dialog->okPress(nullptr);
}
