#pragma once
// The options' account tab for the games service: links the game account
// to the games-service account the device is signed in to (2017). Label 5
// the signed-in display name, node 6 shown when not signed in, node 7 when
// signed in; timelines "arrange_account_linked", "arrange_account_link",
// "arrange_account_golog". After a link the local account is forgotten
// (local id -1, password "") and the games id kept instead.
//
// Ownership as OptionLayer ("Layer_OptionAccountLayerGP_%s.uilx").

#include "UIScene/Social/OptionLayer.h"

class OptionAccountLayer : public OptionLayer {
public:
    enum AccountTag { kNameLabel = 5, kSignInNode = 6, kSignedNode = 7 };

    static OptionAccountLayer* create();

    void setupWithScene(HubScene* scene) override;
    void setupGameCenterState();
    void sendGameCenterBound();
    void messageReceieved() override;

    void boundGameCenter(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
};
