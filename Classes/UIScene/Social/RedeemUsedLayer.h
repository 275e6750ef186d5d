#pragma once
// The code was already used: OK offers a fresh entry dialog. The hub's
// back key closes it through the dialog base's cancel.
//
// Ownership: built from "Dialog_RedeemUsed_%s.uilx" by the hub scene, which owns it (tag
// 101). Main thread only.

#include "Core/Frame/AlertDialog.h"

class RedeemUsedLayer : public AlertDialog {
public:
    static RedeemUsedLayer* create();
    void okPress(engine::Ref* sender) override;
};
