#pragma once
// The PvP hub: the player's tier (node 0) and cups (node 1), the unread
// report badge (node 100) and the entries to the leagues, the arena and the
// records (menu 1001). Each opening asks the server for the PvP state
// (MSG_DUEL_INFO) and keeps it in the player state and the duel record for
// the other PvP screens.
//
// Ownership: the hub scene owns the page (base page, tag 10). Main thread
// only.

#include "Core/Frame/UILayerNet.h"
#include "UIScene/HubScreenSetup.h"
#include "engine/layout/LayoutSelectorResolver.h"

class UIScene;

class DuelLayer : public UILayerNet, public engine::LayoutSelectorResolver, public DuelLayerEmptySetup {
public:
    enum Tag { kLeagueTag = 0, kCupTag = 1, kBadgeTag = 100, kMenuTag = 1001 };

    static DuelLayer* create();

    void setupWithScene(HubScene* scene) override;
    // The page without its request: nothing bound, shown or sent.
    void setupEmptyWitScene(HubScene* scene) override;
    void checkNewRecord();
    void messageReceieved() override;

    void leaguePressed(engine::Ref* sender);
    void arenaPressed(engine::Ref* sender);
    void recordPressed(engine::Ref* sender);

    engine::MenuHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override;

private:
    UIScene* hub() const;
};
