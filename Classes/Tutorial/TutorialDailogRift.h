#pragma once
// The introduction of the rift page, reported as step type 1.

#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialFeatureDialog.h"

class TutorialDailogRift : public TutorialFeatureDialog {
public:
    static TutorialDailogRift* create() { return engine::createAndInit<TutorialDailogRift>(); }
    TutorialDailogRift() : TutorialFeatureDialog(1, &PlayerManager::setRiftTutorialStep) {}
};
