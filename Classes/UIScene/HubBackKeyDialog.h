#pragma once
// A dialog whose own back action differs from AlertDialog::cancelPress (the
// animal detail saves pending upgrades before closing; the friend detail
// runs its back button). The hub's back key calls this instead of
// cancelPress on a dialog that implements it.

class HubBackKeyDialog {
public:
    virtual ~HubBackKeyDialog() = default;
    virtual void backKeyPressed() = 0;
};
