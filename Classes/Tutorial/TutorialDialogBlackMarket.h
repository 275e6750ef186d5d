#pragma once
// The introduction of the black market, reported as step type 4.

#include "PlayerManager/PlayerManager.h"
#include "Tutorial/TutorialFeatureDialog.h"

class TutorialDialogBlackMarket : public TutorialFeatureDialog {
public:
    static TutorialDialogBlackMarket* create() { return engine::createAndInit<TutorialDialogBlackMarket>(); }
    TutorialDialogBlackMarket() : TutorialFeatureDialog(4, &PlayerManager::setBlackMarketTutorialStep) {}
};
