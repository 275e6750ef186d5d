#pragma once
// The notice that the diamonds do not cover a price: it shows the player's
// diamonds (child 2) and leads to the store overlay; it closes when the
// overlay closes.
//
// Ownership as AlertDialog. Main thread only.

#include "Core/Frame/AlertDialog.h"

class DiamondAlertDialog : public AlertDialog {
public:
    enum Tag { kDiamondTag = 2 };

    static DiamondAlertDialog* create();

    void setupWithScene(HubScene* scene) override;
    void shopPress(engine::Ref* sender);
    void updateIAPBack() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
