#pragma once
// The code is not valid: OK offers a fresh entry dialog. The hub's
// back key closes it through the dialog base's cancel.
//
// Ownership: built from "Dialog_RedeemFail_%s.uilx" by the hub scene, which owns it (tag
// 101). Main thread only.

#include "Core/Frame/AlertDialog.h"

class RedeemFailLayer : public AlertDialog {
public:
    static RedeemFailLayer* create();
    void okPress(engine::Ref* sender) override;
};
