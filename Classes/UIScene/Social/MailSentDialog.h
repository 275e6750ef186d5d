#pragma once
// Confirms a sent mail; OK leads to the mailbox (after a reply or a mail
// from a friend detail) or back to the recipient picker on the recipient's
// tab.
//
// Ownership: the hub owns the dialog (tag 101).

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

class MailSentDialog : public AlertDialog, public ScreenSetupIntIntInt {
public:
    static MailSentDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialog::setupWithScene(scene); }
    // The recipient's id is not needed.
    void setupWithScene(HubScene* scene, int sendType, int playerID, int friendType) override;
    void okPress(engine::Ref* sender) override;

    int getSendType() const { return _sendType; }
    int getFriendType() const { return _friendType; }

private:
    int _sendType = 0;
    int _friendType = 0;
};
