#pragma once
// Shown instead of an invitation when the friend list is at its current
// maximum: node 1001 shows child 0 when the player has the diamonds for
// more room ("DIAMOND_EXPEND_FRIEND_PRICE"), child 1 otherwise; label 2 the
// diamonds. Read again after the store overlay closes.
//
// Ownership: the hub owns the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialogNet.h"

class ExpandFriendListDialog : public AlertDialogNet {
public:
    enum ChildTag { kDiamondLabelTag = 2, kStateTag = 1001 };

    static ExpandFriendListDialog* create();

    void setupWithScene(HubScene* scene) override;
    void updateIAPBack() override { updateArrange(); }
    void updateArrange();
};
