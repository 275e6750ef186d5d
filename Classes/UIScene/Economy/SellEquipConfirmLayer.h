#pragma once
// Confirms the sale of picked equipment: child 0 the number of pieces, 1
// their total sell price, 2 a warning shown when one is of rarity 1 or more.
// OK sends 4002 {"equipids"}; the reply's "gold" becomes the balance, the
// pieces leave the player and a fresh equipment inventory opens. Cancel
// returns to the page, or to the piece's detail when opened from one.
//
// Ownership: the hub owns the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialogNet.h"
#include "UIScene/HubScreenSetup.h"

class SellEquipConfirmLayer : public AlertDialogNet, public ScreenSetupListInt {
public:
    enum ChildTag { kCountTag = 0, kGoldTag = 1, kWarningTag = 2 };

    static SellEquipConfirmLayer* create();

    void setupWithScene(HubScene* scene) override { AlertDialogNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, const engine::VariantList& listIDs, int detailIndex) override;
    void okPress(engine::Ref* sender) override;
    void cancelPress(engine::Ref* sender) override;
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    engine::VariantList _listIDs;
    int _detailIndex = -1;
};
