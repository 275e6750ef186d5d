#pragma once
// Confirms the sale of picked material stacks ({"ListID", "SellCount"}
// entries): child 0 the total count, 1 the gold they bring, 2 a warning when
// one is of rarity 1 or more. OK sends 4002 {"materiallist": [[material id,
// count]]}; the reply's "gold" becomes the balance, the counts leave the
// player and a fresh material inventory opens.
//
// Ownership: the hub owns the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialogNet.h"
#include "UIScene/HubScreenSetup.h"

class SellMaterialConfirmLayer : public AlertDialogNet, public ScreenSetupList {
public:
    enum ChildTag { kCountTag = 0, kGoldTag = 1, kWarningTag = 2 };

    static SellMaterialConfirmLayer* create();

    void setupWithScene(HubScene* scene) override { AlertDialogNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const engine::VariantList& picks) override;
    void okPress(engine::Ref* sender) override;
    void cancelPress(engine::Ref* sender) override;
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    engine::VariantList _picks;
    bool _isHeart = false;
};
