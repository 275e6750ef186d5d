/*
 * Fills the opponent dialog for a friend: after the base set-up, the user id and server id in
 * _desc give the server's name and the friend's network name.
 */
#include "UIScene/BattleGroup/FacebookDuelPlayerInfoLayer.h"

#include "Core/LabelText.h"
#include "Network/NetManager.h"
#include "PlayerManager/PlayerManager.h"

using engine::lookup;

FacebookDuelPlayerInfoLayer* FacebookDuelPlayerInfoLayer::create() {
    return engine::createAndInit<FacebookDuelPlayerInfoLayer>();
}

void FacebookDuelPlayerInfoLayer::setupWithScene(HubScene* scene) {
    DuelPlayerInfoLayer::setupWithScene(scene);
    const int userID = lookup(_desc, "userid").asInt();
    const int serverID = lookup(_desc, "serverid").asInt();
    LabelText::set(getChildByTag(kServerNameTag), NetManager::getInstance()->getServerNameByServerID(serverID));
    // The friend is looked up by both ids, so the server id matters here as well as for the label.
    const engine::VariantMap friendDesc =
        PlayerManager::getInstance()->getFacebookFriendDescByFriendUserID(userID, serverID);
    LabelText::set(getChildByTag(kFacebookNameTag), lookup(friendDesc, "facebookname").asString());
}
