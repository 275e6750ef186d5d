#pragma once
// Confirms selling animals (no screen opens it): child 0 the number of
// animals, 1 a gold of 0. OK sends 4001 {"petids"}; a reply without error
// closes the dialog and changes nothing here, a non-zero "errno" goes to the
// fatal path. Its buttons are layout call-functions.
//
// Ownership: the hub owns the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialogNet.h"
#include "UIScene/HubScreenSetup.h"

class SellAnimalConfirmLayer : public AlertDialogNet, public ScreenSetupListInt {
public:
    enum ChildTag { kCountTag = 0, kGoldTag = 1 };

    static SellAnimalConfirmLayer* create();

    void setupWithScene(HubScene* scene) override { AlertDialogNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const engine::VariantList& animalIDs, int detailIndex) override;
    void okPress(engine::Ref* sender) override;
    void cancelPress(engine::Ref* sender) override;
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref*, const std::string&) override { return {}; }
    engine::CallFuncHandler onResolveCallFuncSelector(engine::Ref* target, const std::string& name) override;

private:
    engine::VariantList _animalIDs;
    int _detailIndex = -1;
};
