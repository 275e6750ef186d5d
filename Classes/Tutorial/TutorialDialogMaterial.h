#pragma once
// The introduction of the material stages, reported as step type 2.

#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialFeatureDialog.h"

class TutorialDialogMaterial : public TutorialFeatureDialog {
public:
    static TutorialDialogMaterial* create() { return engine::createAndInit<TutorialDialogMaterial>(); }
    TutorialDialogMaterial() : TutorialFeatureDialog(2, &PlayerManager::setMaterialTutorialStep) {}
};
