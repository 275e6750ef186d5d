#pragma once
// What a fuse made: an animal (child 0, "arrange_animal_fuse") or a piece of
// equipment (child 1, "arrange_equip_fuse"). OK returns to the page below.
//
// Ownership: the hub owns the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

class FuseBookResultDialog : public AlertDialog, public FuseBookResultSetup {
public:
    enum ChildTag { kAnimalIconTag = 0, kEquipIconTag = 1 };

    static FuseBookResultDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialog::setupWithScene(scene); }
    void setupWithSceneWithAnimalListID(HubScene* scene, int listID) override;
    void setupWithSceneWithEquipListID(HubScene* scene, int listID) override;
    void okPress(engine::Ref* sender) override;
};
