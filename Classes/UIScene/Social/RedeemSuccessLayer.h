#pragma once
// The code was redeemed: OK returns to the options page. The hub's
// back key closes it through the dialog base's cancel.
//
// Ownership: built from "Dialog_RedeemSuccess_%s.uilx" by the hub scene, which owns it (tag
// 101). Main thread only.

#include "Core/Frame/AlertDialog.h"

class RedeemSuccessLayer : public AlertDialog {
public:
    static RedeemSuccessLayer* create();
    void okPress(engine::Ref* sender) override;
};
