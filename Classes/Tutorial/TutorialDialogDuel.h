#pragma once
// The introduction of the duel page, reported as step type 0.

#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialFeatureDialog.h"

class TutorialDialogDuel : public TutorialFeatureDialog {
public:
    static TutorialDialogDuel* create() { return engine::createAndInit<TutorialDialogDuel>(); }
    TutorialDialogDuel() : TutorialFeatureDialog(0, &PlayerManager::setDuelTutorialStep) {}
};
