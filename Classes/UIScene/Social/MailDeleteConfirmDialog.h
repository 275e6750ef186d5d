#pragma once
// Confirms deleting one mail (its id) or, for an id below 0, every mail
// (3009 without a body); the mailbox opens again at its top afterwards.
//
// Ownership: the hub owns the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialogNet.h"
#include "UIScene/HubScreenSetup.h"

class MailDeleteConfirmDialog : public AlertDialogNet, public ScreenSetupInt {
public:
    static constexpr int kAllMails = -1;

    static MailDeleteConfirmDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialogNet::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int mailID) override;
    void okPress(engine::Ref* sender) override;
    void cancelPress(engine::Ref* sender) override;
    void messageReceieved() override;

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

    int getMailID() const { return _mailID; }

private:
    int _mailID = kAllMails;
};
