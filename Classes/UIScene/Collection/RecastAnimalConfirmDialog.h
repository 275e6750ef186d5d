#pragma once
// Confirms turning up to five picked animals back into pieces: child i the
// animal's icon, child i+10 the pieces it will yield (a preview from the
// table), "arrange_<count>". OK sends 4016 with the animals' unique ids; the
// reply credits exactly its "goodlist", removes the animals and shows the
// result dialog.
//
// Ownership: the hub owns the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialogNet.h"
#include "UIScene/HubScreenSetup.h"

class RecastAnimalConfirmDialog : public AlertDialogNet, public ScreenSetupList {
public:
    static constexpr int kPieceTagBase = 10;

    static RecastAnimalConfirmDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialogNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const engine::VariantList& listIDs) override;
    void okPress(engine::Ref* sender) override;
    void cancelPress(engine::Ref* sender) override;
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    // The pieces an animal of that kind and star yields: its fuse material
    // and "AnimalRecastList"[star]; 0 and 0 for a missing table entry.
    static void recastPreview(int animalID, int star, int* materialID, int* count);
    const engine::VariantList& getListIDs() const { return _listIDs; }

private:
    engine::VariantList _listIDs;
};
