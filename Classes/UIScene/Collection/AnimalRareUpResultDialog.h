#pragma once
// After a confirmed rare-up: the animal before (rare - 1) and after, the
// four stats before and after, and the skill the new rare unlocks when it
// brings one. OK reopens the detail on its evolve panel.
// Children as the evolve result's, and 16 the new skill's third line.
//
// Ownership: the hub owns the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

class AnimalRareUpResultDialog : public AlertDialog, public ScreenSetupInt {
public:
    static AnimalRareUpResultDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialog::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int listID) override;
    void okPress(engine::Ref* sender) override;

private:
    int _listID = -1;
};
