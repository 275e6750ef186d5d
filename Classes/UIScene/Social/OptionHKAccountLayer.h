#pragma once
// The regional account tab: asks the publisher's SDK to relate a Facebook,
// Game Center or Google Play account. For Facebook the page waits for the
// SDK's report (net state 3), registers a new account with the server
// (2021) and reloads both friend lists (3001, then 3017). The page can be
// left while it waits for the report; leaving withdraws the delegate, so a
// late report reaches nobody. Log lines never carry the account's id or name.
//
// Ownership as OptionLayer ("Layer_OptionAccountLayerGP_%s.uilx" with this
// root class). The SDK manager holds the page as its friends delegate only
// while a relation runs, and never owns it.

#include <string>

#include "Platform/FacebookFriendsDelegate.h"
#include "UIScene/Social/OptionLayer.h"

class OptionHKAccountLayer : public OptionLayer, public FacebookFriendsDelegate {
public:
    static OptionHKAccountLayer* create();
    ~OptionHKAccountLayer() override;

    void setupWithScene(HubScene* scene) override;
    void messageReceieved() override;
    // Also while the SDK's report is awaited.
    void backButtonPressed(engine::Ref* sender) override;
    void facebookFriendsUpdate(const std::string& facebookId, const std::string& facebookName,
                               const engine::VariantList& friendIds) override;

    void relateFacebookAccount(engine::Ref* sender);
    void relateGameCenterAccount(engine::Ref* sender);
    void relateGooglePlayAccout(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;

private:
    std::string _facebookName;
    std::string _facebookId;
};
