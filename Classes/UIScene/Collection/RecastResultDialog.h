#pragma once
// What a recast gained: pair i of the reply's goods in child i+10,
// "arrange_<count>". OK opens a fresh animal inventory.
//
// Ownership: the hub owns the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

class RecastResultDialog : public AlertDialog, public ScreenSetupList {
public:
    static constexpr int kPieceTagBase = 10;

    static RecastResultDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialog::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const engine::VariantList& goods) override;
    void okPress(engine::Ref* sender) override;
};
