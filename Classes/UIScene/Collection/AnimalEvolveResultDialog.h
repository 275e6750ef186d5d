#pragma once
// After a confirmed star-up: the animal before (star - 1) and after, the
// four stats before and after, and the leader skill of the new star. OK
// reopens the detail on its evolve panel.
// Children: 0 and 1 AnimalDetailIcon, 3..6 before and 7..10 after (HP,
// defence, attack, recovery), 12 skill icon, 13 name, 14 and 15 its lines.
//
// Ownership: the hub owns the dialog (tag 101). Main thread only.

#include "Core/Frame/AlertDialog.h"
#include "UIScene/HubScreenSetup.h"

class AnimalEvolveResultDialog : public AlertDialog, public ScreenSetupInt {
public:
    static AnimalEvolveResultDialog* create();

    void setupWithScene(HubScene* scene) override { AlertDialog::setupWithScene(scene); }
    void setupWithScene(HubScene* scene, int listID) override;
    void okPress(engine::Ref* sender) override;

    // The four stats (HP, defence, attack, recovery) of an owned animal at
    // that rare and star; shared with the rare-up result.
    static void statsOf(int listID, int rare, int star, int out[4]);
    // "%d" labels at tags first..first+3.
    static void writeStats(engine::Node* root, int firstTag, const int stats[4]);

private:
    int _listID = -1;
};
