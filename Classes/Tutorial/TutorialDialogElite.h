#pragma once
// The introduction of the elite stages, reported as step type 3.

#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialFeatureDialog.h"

class TutorialDialogElite : public TutorialFeatureDialog {
public:
    static TutorialDialogElite* create() { return engine::createAndInit<TutorialDialogElite>(); }
    TutorialDialogElite() : TutorialFeatureDialog(3, &PlayerManager::setEliteTutorialStep) {}
};
